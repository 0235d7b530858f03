// The puzzle rules on the board value: places, toggle sets, deal and the solved check.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>

#include "board/board.h"
#include "board_text.h"

using board::Board;
using board::Colour;
using board::Panel;
using namespace fixtures;

namespace {

// Each draw is a float in [0, 1) from 24 random bits, one per panel, so the board holds only red
// and button face.
Board randomBoard(std::mt19937& random)
{
    Board board;
    board.deal([&random] { return std::generate_canonical<float, 24>(random); });
    return board;
}

Panel randomPanel(std::mt19937& random)
{
    // random() % 25 gives 0 to 24; adding 1 gives the panel numbers 1 to 25 that click and
    // toggleSet take.
    return static_cast<Panel>(random() % board::kPanelCount) + 1;
}

// Test names from row descriptions: GoogleTest wants letters, digits and underscores.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    // For example, 'Picture1 top left' becomes 'Picture1_top_left'; the cast to unsigned char
    // keeps isalnum defined for bytes above 127.
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// One panel number and the 1-based row and column it must sit at.
struct PlaceCase {
    const char* name;
    Panel panel;
    int row;
    int column;
};

class NumberingFillsFourColumnsRowByRowThenTheFifthColumn : public testing::TestWithParam<PlaceCase> {};

TEST_P(NumberingFillsFourColumnsRowByRowThenTheFifthColumn, PanelAndPlaceAgree)
{
    const PlaceCase& place = GetParam();
    // Both directions are checked, so placeOf and panelAt must be inverses at each listed panel.
    EXPECT_EQ(board::placeOf(place.panel), (board::Place{place.row, place.column}));
    EXPECT_EQ(board::panelAt({place.row, place.column}), place.panel);
}

// Panels 1 to 20 fill columns 1 to 4 row by row: 13 is (13 - 1) / 4 + 1 = row 4, column 1. Panels
// 21 to 25 run down column 5, so 23 is 23 - 20 = row 3.
INSTANTIATE_TEST_SUITE_P(
    Grid, NumberingFillsFourColumnsRowByRowThenTheFifthColumn,
    testing::Values(PlaceCase{"Picture1 top left", 1, 1, 1}, PlaceCase{"Picture4 row 1 column 4", 4, 1, 4},
                    PlaceCase{"Picture5 starts row 2", 5, 2, 1}, PlaceCase{"Picture13 row 4 column 1", 13, 4, 1},
                    PlaceCase{"Picture20 bottom column 4", 20, 5, 4}, PlaceCase{"Picture21 top right", 21, 1, 5},
                    PlaceCase{"Picture23 row 3 column 5", 23, 3, 5}, PlaceCase{"Picture25 bottom right", 25, 5, 5}),
    caseName<PlaceCase>);

// Checked against the geometry, so a typo in the toggle table cannot hide.
class ToggleSetIsThePanelAndItsInGridNeighbours : public testing::TestWithParam<Panel> {};

TEST_P(ToggleSetIsThePanelAndItsInGridNeighbours, ForPanel)
{
    const Panel panel = GetParam();
    const board::Place at = board::placeOf(panel);
    std::set<Panel> expected{panel};
    // Steps leaving the 5 by 5 grid are dropped, so Picture1 at row 1, column 1 expects only
    // itself, 2 and 5.
    for (const board::Place step : {board::Place{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const board::Place neighbour{at.row + step.row, at.column + step.column};
        if (neighbour.row >= 1 && neighbour.row <= 5 && neighbour.column >= 1 && neighbour.column <= 5)
            expected.insert(board::panelAt(neighbour));
    }
    const std::span<const Panel> set = board::toggleSet(panel);
    EXPECT_EQ(std::set<Panel>(set.begin(), set.end()), expected);
    EXPECT_EQ(set.size(), expected.size());  // no panel twice
}

// Range excludes its end, hence kPanelCount + 1 to reach 25; names such as Picture25 already need
// no character replacement.
INSTANTIATE_TEST_SUITE_P(Grid, ToggleSetIsThePanelAndItsInGridNeighbours, testing::Range(1, board::kPanelCount + 1),
                         [](const testing::TestParamInfo<Panel>& info) {
                             return "Picture" + std::to_string(info.param);
                         });

// A panel clicked on one board, with the board expected afterwards, both in the row notation.
struct ClickCase {
    const char* name;
    Panel panel;
    Board before;
    Board after;
};

class ClickTogglesExactlyTheSet : public testing::TestWithParam<ClickCase> {};

TEST_P(ClickTogglesExactlyTheSet, OnTheBoard)
{
    Board board = GetParam().before;
    board.click(GetParam().panel);
    EXPECT_EQ(rowsOf(board), rowsOf(GetParam().after));
}

// The edge cases guard the numbering: Picture13 has no left neighbour, and 13 - 1 = 12 would be
// row 3, column 4. Picture4 reaches across into the fifth column at 21, and Picture22 at row 2,
// column 5 reaches back to 8.
INSTANTIATE_TEST_SUITE_P(
    Rules, ClickTogglesExactlyTheSet,
    testing::Values(ClickCase{"Picture1 corner: 1, 2, 5", 1, uniformBoard(Colour::ButtonFace),
                              boardFromRows({"RR...", "R....", ".....", ".....", "....."})},
                    ClickCase{"Picture4: 3, 4, 8 and 21 of the fifth column", 4, uniformBoard(Colour::ButtonFace),
                              boardFromRows({"..RRR", "...R.", ".....", ".....", "....."})},
                    ClickCase{"Picture13 row 4, column 1: no far end of another row", 13,
                              uniformBoard(Colour::ButtonFace),
                              boardFromRows({".....", ".....", "R....", "RR...", "R...."})},
                    ClickCase{"Picture22 edge of the fifth column", 22, uniformBoard(Colour::ButtonFace),
                              boardFromRows({"....R", "...RR", "....R", ".....", "....."})},
                    ClickCase{"Picture11 on all red turns 7, 10, 11, 12, 15 grey", 11, uniformBoard(Colour::Red),
                              boardFromRows({"RRRRR", "RR.RR", "R...R", "RR.RR", "RRRRR"})},
                    ClickCase{"Picture7 on a mixed board", 7,
                              boardFromRows({"R.R.R", ".R.R.", "R.R.R", ".....", "RRRRR"}),
                              boardFromRows({"R...R", "..R..", "R...R", ".....", "RRRRR"})}),
    caseName<ClickCase>);

// Seed 7 makes the 200 trials the same on every run. EXPECT_NE holds because every toggle set
// includes the panel itself and random boards hold only game colours.
TEST(Rules, ClickingTwiceRestoresTheBoard)
{
    std::mt19937 random(7);
    for (int trial = 0; trial < 200; ++trial) {
        Board board = randomBoard(random);
        const Board before = board;
        const Panel panel = randomPanel(random);
        board.click(panel);
        EXPECT_NE(board, before);
        board.click(panel);
        ASSERT_EQ(rowsOf(board), rowsOf(before));
    }
}

// first and second may be the same panel; both orders then click it twice and must both restore
// the start.
TEST(Rules, MovesCommute)
{
    std::mt19937 random(11);
    for (int trial = 0; trial < 200; ++trial) {
        const Board start = randomBoard(random);
        const Panel first = randomPanel(random);
        const Panel second = randomPanel(random);
        Board forwards = start;
        forwards.click(first);
        forwards.click(second);
        Board backwards = start;
        backwards.click(second);
        backwards.click(first);
        ASSERT_EQ(rowsOf(forwards), rowsOf(backwards));
    }
}

// Toggling the set's panels one at a time, in a shuffled order, must equal click(), so no panel's
// new colour may depend on a neighbour already having changed.
TEST(Rules, OrderOfTogglesInsideAMoveChangesNothing)
{
    std::mt19937 random(13);
    for (int trial = 0; trial < 200; ++trial) {
        const Board start = randomBoard(random);
        const Panel panel = randomPanel(random);
        const std::span<const Panel> set = board::toggleSet(panel);
        std::vector<Panel> order(set.begin(), set.end());
        std::shuffle(order.begin(), order.end(), random);
        Board shuffled = start;
        for (const Panel toggledPanel : order)
            shuffled.setColour(toggledPanel, board::toggled(shuffled.colour(toggledPanel)));
        Board clicked = start;
        clicked.click(panel);
        ASSERT_EQ(rowsOf(shuffled), rowsOf(clicked));
    }
}

// Clicking Picture1 toggles 1, 2 and 5: red 2 goes grey and grey 5 goes red, while the foreign
// colour on 1 stays as it was.
TEST(Rules, ForeignColourIsNeverToggled)
{
    Board board = boardFromRows({"GR...", ".....", ".....", ".....", "....."});
    board.click(1);
    EXPECT_EQ(rowsOf(board), "G..../R..../...../...../.....");
    EXPECT_EQ(board.colour(1), kForeign);
}

struct DrawCase {
    const char* name;
    float draw;
    Colour colour;
};

class DealMapsDrawsBelowOneHalfToButtonFace : public testing::TestWithParam<DrawCase> {};

TEST_P(DealMapsDrawsBelowOneHalfToButtonFace, EveryPanel)
{
    // A checkerboard of both colours, so isAll can pass only once the deal has overwritten every
    // panel.
    Board board = boardFromRows({"R.R.R", ".R.R.", "R.R.R", ".R.R.", "R.R.R"});
    const float draw = GetParam().draw;
    board.deal([draw] { return draw; });
    EXPECT_TRUE(board.isAll(GetParam().colour)) << rowsOf(board);
}

// The boundary is at one half: 0.5 itself deals red, and the float just below it deals button
// face. The largest float below 1 covers the top of the draw range.
INSTANTIATE_TEST_SUITE_P(Deal, DealMapsDrawsBelowOneHalfToButtonFace,
                         testing::Values(DrawCase{"zero", 0.0f, Colour::ButtonFace},
                                         DrawCase{"just below one half", std::nextafter(0.5f, 0.0f),
                                                  Colour::ButtonFace},
                                         DrawCase{"one half", 0.5f, Colour::Red},
                                         DrawCase{"largest draw", std::nextafter(1.0f, 0.0f), Colour::Red}),
                         caseName<DrawCase>);

TEST(Deal, DrawsOncePerPanelInPanelOrder)
{
    // Draw n goes to Picture n: a row-major deal would put draw 5 in the top right corner.
    int draws = 0;
    Board board;
    // Draws 5 and 21 are 0.75, so they deal red; Picture5 is at row 2, column 1 and Picture21 at
    // row 1, column 5, giving '....R/R....'.
    board.deal([&draws] { return ++draws == 5 || draws == 21 ? 0.75f : 0.25f; });
    // One call per panel: a deal that drew more or fewer than 25 times shows here.
    EXPECT_EQ(draws, 25);
    EXPECT_EQ(rowsOf(board), "....R/R..../...../...../.....");
}

TEST(Deal, OverwritesEveryPanel)
{
    const Board target = boardFromRows({"R..R.", ".RR..", "....R", "R...R", ".R.R."});
    // Three starting boards, the foreign colour among them, show that nothing of the old board
    // survives a deal.
    for (const Board& before : {uniformBoard(Colour::Red), uniformBoard(Colour::ButtonFace), uniformBoard(kForeign)}) {
        Board board = before;
        const std::vector<float> draws = drawsFor(target);
        auto next = draws.begin();
        // Each call takes the next of the 25 draws that drawsFor laid out in panel order: 0.75 for
        // red and 0.25 for grey.
        board.deal([&next] { return *next++; });
        EXPECT_EQ(rowsOf(board), rowsOf(target));
    }
}

struct SolvedCase {
    const char* name;
    Board board;
    bool allButtonFace;
    bool allRed;
};

// The solved check needs all 25 panels: one odd panel at Picture21 (row 1, column 5) or at
// Picture17 (row 5, column 1) makes it fail for both colours.
class IsAllNeedsEveryPanel : public testing::TestWithParam<SolvedCase> {};

TEST_P(IsAllNeedsEveryPanel, OfOneColour)
{
    EXPECT_EQ(GetParam().board.isAll(Colour::ButtonFace), GetParam().allButtonFace);
    EXPECT_EQ(GetParam().board.isAll(Colour::Red), GetParam().allRed);
}

INSTANTIATE_TEST_SUITE_P(
    Poll, IsAllNeedsEveryPanel,
    testing::Values(SolvedCase{"all button face", uniformBoard(Colour::ButtonFace), true, false},
                    SolvedCase{"all red", uniformBoard(Colour::Red), false, true},
                    SolvedCase{"24 red and Picture21 grey",
                               boardFromRows({"RRRR.", "RRRRR", "RRRRR", "RRRRR", "RRRRR"}), false, false},
                    SolvedCase{"24 grey and Picture17 red",
                               boardFromRows({".....", ".....", ".....", ".....", "R...."}), false, false},
                    SolvedCase{"24 red and a foreign colour",
                               boardFromRows({"RRRRR", "RRRRR", "RRGRR", "RRRRR", "RRRRR"}), false, false}),
    caseName<SolvedCase>);

}  // namespace
