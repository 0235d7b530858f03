// The puzzle rules on the board value: places, toggle sets, deal and the solved check.

#include <QTest>

#include <algorithm>
#include <random>
#include <set>

#include "board/board.h"
#include "board_text.h"

using board::Board;
using board::Colour;
using board::Panel;
using namespace testing;

// Registers Board and Colour with Qt's meta-type system, so the data functions below can declare
// columns of these types and QFETCH can read them back.
Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(Colour)

namespace {

// Deals with one std::generate_canonical draw per call, a float in [0, 1) built from 24 random
// bits, so the board gets the mixed red and button-face panels a real deal gives.
Board randomBoard(std::mt19937& random)
{
    Board board;
    board.deal([&random] { return std::generate_canonical<float, 24>(random); });
    return board;
}

// random() % kPanelCount falls in 0 to kPanelCount − 1, and the + 1 shifts it onto the panel
// numbers, which start at 1: a raw 50 with 25 panels gives 0, so Picture1.
Panel randomPanel(std::mt19937& random)
{
    return static_cast<Panel>(random() % board::kPanelCount) + 1;
}

}  // namespace

// Qt Test runs each private slot as one test, and a slot ending in _data supplies the rows of the
// slot with the same name minus that suffix.
class BoardTest : public QObject {
    Q_OBJECT

private slots:
    void numberingFillsFourColumnsRowByRowThenTheFifthColumn_data();
    void numberingFillsFourColumnsRowByRowThenTheFifthColumn();
    void toggleSetIsThePanelAndItsInGridNeighbours_data();
    void toggleSetIsThePanelAndItsInGridNeighbours();
    void clickTogglesExactlyTheSet_data();
    void clickTogglesExactlyTheSet();
    void clickingTwiceRestoresTheBoard();
    void movesCommute();
    void orderOfTogglesInsideAMoveChangesNothing();
    void foreignColourIsNeverToggled();
    void dealMapsDrawsBelowOneHalfToButtonFace_data();
    void dealMapsDrawsBelowOneHalfToButtonFace();
    void dealDrawsOncePerPanelInPanelOrder();
    void dealOverwritesEveryPanel();
    void isAllNeedsEveryPanel_data();
    void isAllNeedsEveryPanel();
};

// Panels 1 to 20 fill columns 1 to 4, four to a row: Picture13 is 12 panels past Picture1, three
// full rows, so row 4, column 1. Panels 21 to 25 then run down column 5, so Picture23 is third
// there, at row 3.
void BoardTest::numberingFillsFourColumnsRowByRowThenTheFifthColumn_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("Picture1 top left") << 1 << 1 << 1;
    QTest::newRow("Picture4 row 1, column 4") << 4 << 1 << 4;
    QTest::newRow("Picture5 starts row 2") << 5 << 2 << 1;
    QTest::newRow("Picture13 row 4, column 1") << 13 << 4 << 1;
    QTest::newRow("Picture20 bottom, column 4") << 20 << 5 << 4;
    QTest::newRow("Picture21 top right") << 21 << 1 << 5;
    QTest::newRow("Picture23 row 3, column 5") << 23 << 3 << 5;
    QTest::newRow("Picture25 bottom right") << 25 << 5 << 5;
}

void BoardTest::numberingFillsFourColumnsRowByRowThenTheFifthColumn()
{
    QFETCH(int, panel);
    QFETCH(int, row);
    QFETCH(int, column);
    // Both directions are checked, so placeOf and panelAt must be inverses at each of these
    // places.
    QCOMPARE(board::placeOf(panel), (board::Place{row, column}));
    QCOMPARE(board::panelAt({row, column}), panel);
}

void BoardTest::toggleSetIsThePanelAndItsInGridNeighbours_data()
{
    QTest::addColumn<int>("panel");
    for (const Panel panel : board::kPanels)
        QTest::addRow("Picture%d", panel) << panel;
}

// Checked against the geometry, so a typo in the toggle table cannot hide.
void BoardTest::toggleSetIsThePanelAndItsInGridNeighbours()
{
    // The expected set comes from grid geometry, not from the table: the panel and each of its
    // four orthogonal neighbours that lies inside the 5 by 5 grid. Picture1 at (1, 1) keeps only
    // (2, 1) and (1, 2), that is Picture5 and Picture2.
    QFETCH(int, panel);
    const board::Place at = board::placeOf(panel);
    std::set<Panel> expected{panel};
    for (const board::Place step : {board::Place{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const board::Place neighbour{at.row + step.row, at.column + step.column};
        if (neighbour.row >= 1 && neighbour.row <= 5 && neighbour.column >= 1 && neighbour.column <= 5)
            expected.insert(board::panelAt(neighbour));
    }
    const std::span<const Panel> set = board::toggleSet(panel);
    QCOMPARE(std::set<Panel>(set.begin(), set.end()), expected);
    // The std::set collapses repeats, so a table listing a panel twice would still match above;
    // comparing sizes catches that.
    QCOMPARE(set.size(), expected.size());  // no panel twice
}

// Most rows start from an all-grey board, so the red panels after the click are exactly the toggle
// set. Picture4 at row 1, column 4 reaches Picture21, its right neighbour in column 5.
void BoardTest::clickTogglesExactlyTheSet_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<Board>("before");
    QTest::addColumn<Board>("after");
    const Board grey = uniformBoard(Colour::ButtonFace);
    QTest::newRow("Picture1 corner: 1, 2, 5")
        << 1 << grey << boardFromRows({"RR...", "R....", ".....", ".....", "....."});
    QTest::newRow("Picture4: 3, 4, 8 and 21 of the fifth column")
        << 4 << grey << boardFromRows({"..RRR", "...R.", ".....", ".....", "....."});
    QTest::newRow("Picture13 row 4, column 1: no far end of another row")
        << 13 << grey << boardFromRows({".....", ".....", "R....", "RR...", "R...."});
    QTest::newRow("Picture22 edge of the fifth column")
        << 22 << grey << boardFromRows({"....R", "...RR", "....R", ".....", "....."});
    QTest::newRow("Picture11 on all red turns 7, 10, 11, 12, 15 grey")
        << 11 << uniformBoard(Colour::Red) << boardFromRows({"RRRRR", "RR.RR", "R...R", "RR.RR", "RRRRR"});
    // On a mixed board, red panels in the set turn grey and grey ones turn red, and panels outside
    // the set keep their colour.
    QTest::newRow("Picture7 on a mixed board")
        << 7 << boardFromRows({"R.R.R", ".R.R.", "R.R.R", ".....", "RRRRR"})
        << boardFromRows({"R...R", "..R..", "R...R", ".....", "RRRRR"});
}

void BoardTest::clickTogglesExactlyTheSet()
{
    QFETCH(int, panel);
    QFETCH(Board, before);
    QFETCH(Board, after);
    Board board = before;
    board.click(panel);
    // Compared as row text, so a failure prints both boards in the notation.
    QCOMPARE(rowsOf(board), rowsOf(after));
}

void BoardTest::clickingTwiceRestoresTheBoard()
{
    // Fixed seeds make the 200 random trials the same on every run.
    std::mt19937 random(7);
    for (int trial = 0; trial < 200; ++trial) {
        Board board = randomBoard(random);
        const Board before = board;
        const Panel panel = randomPanel(random);
        board.click(panel);
        // randomBoard deals only red and button face, so the clicked panel itself changes colour
        // and the board must differ after one click.
        QVERIFY(board != before);
        board.click(panel);
        QCOMPARE(rowsOf(board), rowsOf(before));
    }
}

// Each panel in a toggle set flips independently, so two clicks give the same board in either
// order.
void BoardTest::movesCommute()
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
        QCOMPARE(rowsOf(forwards), rowsOf(backwards));
    }
}

// Flips the panels of the set one by one in a shuffled order through setColour and toggled, and
// expects the same board as a single click.
void BoardTest::orderOfTogglesInsideAMoveChangesNothing()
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
        QCOMPARE(rowsOf(shuffled), rowsOf(clicked));
    }
}

void BoardTest::foreignColourIsNeverToggled()
{
    // G is a colour outside the toggle pair: clicking Picture1 toggles 1, 2 and 5, so Picture2
    // turns grey and Picture5 red while Picture1 keeps G.
    Board board = boardFromRows({"GR...", ".....", ".....", ".....", "....."});
    board.click(1);
    QCOMPARE(rowsOf(board), QStringLiteral("G..../R..../...../...../....."));
    QCOMPARE(board.colour(1), kForeign);
}

// The threshold sits at one half: the float just below 0.5 still gives button face, 0.5 itself and
// the largest float below 1 give red.
void BoardTest::dealMapsDrawsBelowOneHalfToButtonFace_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<Colour>("colour");
    QTest::newRow("0") << 0.0f << Colour::ButtonFace;
    QTest::newRow("just below one half") << std::nextafter(0.5f, 0.0f) << Colour::ButtonFace;
    QTest::newRow("one half") << 0.5f << Colour::Red;
    QTest::newRow("largest draw") << std::nextafter(1.0f, 0.0f) << Colour::Red;
}

void BoardTest::dealMapsDrawsBelowOneHalfToButtonFace()
{
    QFETCH(float, draw);
    QFETCH(Colour, colour);
    // Starts from a mixed board, so isAll proves the deal overwrote every panel.
    Board board = boardFromRows({"R.R.R", ".R.R.", "R.R.R", ".R.R.", "R.R.R"});
    board.deal([draw] { return draw; });
    QVERIFY(board.isAll(colour));
}

void BoardTest::dealDrawsOncePerPanelInPanelOrder()
{
    // Draw n goes to Picture n: a row-major deal would put draw 5 in the top right corner.
    int draws = 0;
    Board board;
    // The increment happens before both comparisons, so draws 5 and 21 get 0.75 (red) and the rest
    // 0.25 (grey). Picture5 opens row 2 and Picture21 is the top of column 5, as the expected text
    // shows.
    board.deal([&draws] { return ++draws == 5 || draws == 21 ? 0.75f : 0.25f; });
    // Exactly one draw per panel, no more.
    QCOMPARE(draws, 25);
    QCOMPARE(rowsOf(board), QStringLiteral("....R/R..../...../...../....."));
}

void BoardTest::dealOverwritesEveryPanel()
{
    const Board target = boardFromRows({"R..R.", ".RR..", "....R", "R...R", ".R.R."});
    // The foreign-coloured start shows that the deal replaces even colours that a click never
    // toggles.
    for (const Board& before : {uniformBoard(Colour::Red), uniformBoard(Colour::ButtonFace), uniformBoard(kForeign)}) {
        Board board = before;
        const std::vector<float> draws = drawsFor(target);
        auto next = draws.begin();
        // The iterator advances once per call, so the deal takes drawsFor's values in their order.
        board.deal([&next] { return *next++; });
        QCOMPARE(rowsOf(board), rowsOf(target));
    }
}

// isAll holds only when every panel has the colour: one odd panel, grey, red or foreign, makes
// both checks false.
void BoardTest::isAllNeedsEveryPanel_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<bool>("allButtonFace");
    QTest::addColumn<bool>("allRed");
    QTest::newRow("all button face") << uniformBoard(Colour::ButtonFace) << true << false;
    QTest::newRow("all red") << uniformBoard(Colour::Red) << false << true;
    QTest::newRow("24 red and Picture21 grey")
        << boardFromRows({"RRRR.", "RRRRR", "RRRRR", "RRRRR", "RRRRR"}) << false << false;
    QTest::newRow("24 grey and Picture17 red")
        << boardFromRows({".....", ".....", ".....", ".....", "R...."}) << false << false;
    QTest::newRow("24 red and a foreign colour")
        << boardFromRows({"RRRRR", "RRRRR", "RRGRR", "RRRRR", "RRRRR"}) << false << false;
}

void BoardTest::isAllNeedsEveryPanel()
{
    QFETCH(Board, board);
    QFETCH(bool, allButtonFace);
    QFETCH(bool, allRed);
    QCOMPARE(board.isAll(Colour::ButtonFace), allButtonFace);
    QCOMPARE(board.isAll(Colour::Red), allRed);
}

// Builds main without a QApplication, which these board tests never need; the moc include supplies
// the Q_OBJECT code of a class declared in this .cpp.
QTEST_APPLESS_MAIN(BoardTest)
#include "test_board.moc"
