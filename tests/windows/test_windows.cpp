// The two windows' handlers, against a recording platform.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board_text.h"
#include "fake_runtime.h"
#include "windows/button_keys.h"
#include "windows/contrast.h"
#include "windows/form1.h"
#include "windows/form1_menus.h"
#include "windows/frm_splash.h"
#include "windows/grid_line.h"
#include "windows/panel_look.h"

using board::Board;
using board::Colour;
using namespace fixtures;
using Calls = std::vector<std::string>;

namespace {

// The calls one win makes, in order: load the win screen, read the main window's frame, give the
// win screen a frame from it, enable and show it, then deal afresh with 25 draws. The frame is
// what the tests that leave the fake's frame as it starts expect, the same one the WithTitleBar
// frame case gives.
const Calls kWinSequence{
    "load frmSplash", "frame Form1", "setFrame frmSplash 1500,3000 4905x5160", "setEnabled frmSplash true",
    "show frmSplash", "rnd x25"};

// A Form1 with a fake platform; `deal` gives it a board through the real deal and clears the log.
struct Form1Test : testing::Test {
    // Declared before `form1`, which is built on it, so that members' construction order hands the
    // form a runtime that already exists.
    FakeRuntime runtime;
    windows::Form1 form1{runtime};

    // Every call made while dealing is forgotten, and so are the repaints: the tests after a deal
    // see only what their own step did.
    void deal(const Board& board)
    {
        runtime.script(drawsFor(board));
        form1.mnuNew_Click();
        runtime.forget();
    }
};

// The fake's time of day goes straight to the seed, and one deal takes 25 draws, one per panel,
// and repaints every panel once.
TEST_F(Form1Test, LoadSeedsFromTheTimeOfDayThenDeals)
{
    const Board board = boardFromRows({"R....", ".R...", "..R..", "...R.", "....R"});
    runtime.script(drawsFor(board));
    form1.Form_Load();
    EXPECT_EQ(runtime.calls, (Calls{"timeOfDay", "randomize 45296.5", "rnd x25"}));
    EXPECT_EQ(rowsOf(form1.board()), rowsOf(board));
    EXPECT_EQ(runtime.repainted.size(), 25u);
    EXPECT_TRUE(runtime.timerEnabled);
}

// Both scripts are queued before load; each deal takes the next 25 draws, and the log shows all
// fifty draws as a single entry because nothing reseeds between them.
TEST_F(Form1Test, TwoDealsContinueOneSequence)
{
    const Board first = boardFromRows({"RRRRR", ".....", ".....", ".....", "....."});
    const Board second = boardFromRows({".....", ".....", ".....", ".....", "RRRRR"});
    runtime.script(drawsFor(first));
    runtime.script(drawsFor(second));
    form1.Form_Load();
    EXPECT_EQ(rowsOf(form1.board()), rowsOf(first));
    form1.mnuNew_Click();
    EXPECT_EQ(rowsOf(form1.board()), rowsOf(second));
    // Seeded once, at load: the second deal goes on drawing from the same sequence.
    EXPECT_EQ(runtime.calls, (Calls{"timeOfDay", "randomize 45296.5", "rnd x50"}));
}

// The first deal's repaints were forgotten, so all 25 counted here come from the second deal.
TEST_F(Form1Test, NewGameReplacesAllColours)
{
    deal(boardFromRows({"RR...", "RR...", "RR...", "RR...", "RR..."}));
    const Board next = boardFromRows({"..RRR", "..RRR", "..RRR", "..RRR", "..RRR"});
    runtime.script(drawsFor(next));
    form1.mnuNew_Click();
    EXPECT_EQ(rowsOf(form1.board()), rowsOf(next));
    EXPECT_EQ(runtime.repainted.size(), 25u);
}

// Panels 1 to 20 run along rows 1 to 5 four to a row, and 21 to 25 fill column 5 top to bottom.
// Panel 8 is row 2, column 4, so the click flips it and the panels above, below, left and right:
// 4, 12, 7 and 22, which is the plus shape in the expected rows. The timer is switched off first
// so that the click has to switch it back on.
TEST_F(Form1Test, PanelClickTogglesAndRepaintsItsSet)
{
    deal(uniformBoard(Colour::Red));
    runtime.timerEnabled = false;
    form1.Picture_Click(8);
    EXPECT_EQ(rowsOf(form1.board()), "RRR.R/RR.../RRR.R/RRRRR/RRRRR");
    EXPECT_EQ(runtime.repainted, (std::set<board::Panel>{4, 7, 8, 12, 22}));
    EXPECT_TRUE(runtime.timerEnabled) << "a changed board must be polled";
    EXPECT_TRUE(runtime.calls.empty());
}

using windows::GridKey;

// `cursor` is where the keys should leave it, as (row, column), and `calls` is each cursor move
// logged as "cursor from to".
struct KeysCase {
    const char* name;
    std::vector<GridKey> keys;
    board::Place cursor;
    Calls calls;
};

class GridKeys : public Form1Test, public testing::WithParamInterface<KeysCase> {};

// The cursor follows the screen, whatever the panels' numbering, and stops at the edges.
TEST_P(GridKeys, MoveTheCursorInScreenOrder)
{
    // The first key always logs a move, even one that stays on panel 1; later keys that would
    // cross an edge log nothing, which is why eleven keys in the bottom right case log only eight
    // moves.
    EXPECT_FALSE(form1.cursor().shown()) << "hidden until the first key";
    for (const GridKey key : GetParam().keys)
        form1.Grid_KeyDown(key);
    EXPECT_TRUE(form1.cursor().shown());
    // Checked as a place on screen rather than a panel number, since the numbering jumps from 4 to
    // 21 at the fifth column.
    EXPECT_EQ(board::placeOf(form1.cursor().panel()), GetParam().cursor);
    EXPECT_EQ(runtime.calls, GetParam().calls);
    EXPECT_TRUE(runtime.repainted.empty()) << "moving the cursor changes no colour";
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, GridKeys,
    testing::Values(
        KeysCase{"TabShowsTheFirstPanel", {GridKey::Tab, GridKey::Tab}, {1, 1}, {"cursor 1 to 1"}},
        KeysCase{"StopsAtTheTopLeft", {GridKey::Left, GridKey::Up}, {1, 1}, {"cursor 1 to 1"}},
        KeysCase{"DownAndRight", {GridKey::Down, GridKey::Right}, {2, 2}, {"cursor 1 to 5", "cursor 5 to 6"}},
        KeysCase{"IntoTheFifthColumn",
                 {GridKey::Right, GridKey::Right, GridKey::Right, GridKey::Right, GridKey::Down},
                 {2, 5},
                 {"cursor 1 to 2", "cursor 2 to 3", "cursor 3 to 4", "cursor 4 to 21", "cursor 21 to 22"}},
        KeysCase{"StopsAtTheBottomRight",
                 {GridKey::Down, GridKey::Down, GridKey::Down, GridKey::Down, GridKey::Down, GridKey::Right,
                  GridKey::Right, GridKey::Right, GridKey::Right, GridKey::Right, GridKey::Right},
                 {5, 5},
                 {"cursor 1 to 5", "cursor 5 to 9", "cursor 9 to 13", "cursor 13 to 17", "cursor 17 to 18",
                  "cursor 18 to 19", "cursor 19 to 20", "cursor 20 to 25"}},
        KeysCase{"BackFromTheFifthColumn",
                 {GridKey::Right, GridKey::Right, GridKey::Right, GridKey::Right, GridKey::Left, GridKey::Up},
                 {1, 4},
                 {"cursor 1 to 2", "cursor 2 to 3", "cursor 3 to 4", "cursor 4 to 21", "cursor 21 to 4"}}),
    [](const testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.name); });

// The click key is the mouse click on the panel under the cursor: the same toggle,
// the same repaints, and the board polled for a win.
TEST_F(Form1Test, ClickKeyClicksThePanelUnderTheCursor)
{
    // Down twice and right four times ends on row 3, column 5, panel 23; on the edge it flips only
    // four panels: 22 above, 24 below, 12 to its left and itself.
    const Board start = boardFromRows({"R.R..", ".RR.R", "....R", "RRR..", "R...R"});
    deal(start);
    for (const GridKey key :
         {GridKey::Down, GridKey::Down, GridKey::Right, GridKey::Right, GridKey::Right, GridKey::Right})
        form1.Grid_KeyDown(key);
    // The moves are forgotten and the timer switched off, so what follows comes from the click
    // alone.
    runtime.forget();
    runtime.timerEnabled = false;
    form1.Grid_KeyDown(GridKey::Click);
    EXPECT_TRUE(runtime.calls.empty()) << "the cursor stays where it is";
    EXPECT_TRUE(runtime.timerEnabled);
    EXPECT_EQ(runtime.repainted, (std::set<board::Panel>{12, 22, 23, 24}));
    Board clicked = start;
    clicked.click(board::panelAt({3, 5}));
    EXPECT_EQ(rowsOf(form1.board()), rowsOf(clicked));
}

// A click as the first key both shows the cursor on panel 1 and flips it, with 2 to its right and
// 5 below it.
TEST_F(Form1Test, FirstKeyMayBeTheClick)
{
    deal(uniformBoard(Colour::Red));
    form1.Grid_KeyDown(GridKey::Click);
    EXPECT_EQ(runtime.calls, (Calls{"cursor 1 to 1"}));
    EXPECT_EQ(rowsOf(form1.board()), "..RRR/.RRRR/RRRRR/RRRRR/RRRRR");
}

// Focus that reaches a panel by a click or a screen reader takes the cursor with
// it, hidden still for a player who has only used the mouse; then the keys go on from there.
TEST_F(Form1Test, FocusOnAPanelTakesTheCursorThere)
{
    // Row 3, column 3 is the middle, so the later click flips a full plus of five panels.
    deal(uniformBoard(Colour::Red));
    const board::Panel middle = board::panelAt({3, 3});
    form1.Picture_GotFocus(middle);
    form1.Picture_GotFocus(middle);
    // The second focus on the panel the cursor already holds adds nothing to the log.
    EXPECT_EQ(runtime.calls, (Calls{"cursor 1 to " + std::to_string(middle)})) << "once: the second finds it there";
    EXPECT_FALSE(form1.cursor().shown());
    form1.Grid_KeyDown(GridKey::Click);
    EXPECT_EQ(rowsOf(form1.board()), "RRRRR/RR.RR/R...R/RR.RR/RRRRR");
    form1.Grid_KeyDown(GridKey::Right);
    EXPECT_EQ(form1.cursor().panel(), board::panelAt({3, 4}));
}

// `press` is brace-built in field order: key, then repeat, control, alt, and a fifth flag used by
// the logo case.
struct KeyRuleCase {
    const char* name;
    windows::KeyPress press;
    std::optional<GridKey> key;
};

class KeyRule : public testing::TestWithParam<KeyRuleCase> {};

TEST_P(KeyRule, SaysWhichPressesAreTheGrids)
{
    // A repeat of Space or Return gives no grid key, so holding them clicks once, while a held
    // arrow goes on moving.
    EXPECT_EQ(windows::gridKeyFor(GetParam().press), GetParam().key);
}

using Key = windows::KeyPress::Key;
INSTANTIATE_TEST_SUITE_P(Keyboard, KeyRule,
                         testing::Values(KeyRuleCase{"SpaceClicks", {Key::Space}, GridKey::Click},
                                         KeyRuleCase{"ReturnClicks", {Key::Return}, GridKey::Click},
                                         KeyRuleCase{"HeldSpaceClicksOnce", {Key::Space, true}, std::nullopt},
                                         KeyRuleCase{"HeldReturnClicksOnce", {Key::Return, true}, std::nullopt},
                                         KeyRuleCase{"HeldArrowKeepsMoving", {Key::Right, true}, GridKey::Right},
                                         KeyRuleCase{"TabShowsTheCursor", {Key::Tab}, GridKey::Tab},
                                         KeyRuleCase{"CtrlSpaceIsNot", {Key::Space, false, true}, std::nullopt},
                                         KeyRuleCase{"AltSpaceIsNot", {Key::Space, false, false, true}, std::nullopt},
                                         KeyRuleCase{
                                             "LogoArrowIsNot", {Key::Left, false, false, false, true}, std::nullopt},
                                         KeyRuleCase{"OtherKeysAreNot", {Key::Other}, std::nullopt}),
                         [](const testing::TestParamInfo<KeyRuleCase>& info) { return std::string(info.param.name); });

// A button's keys, step by step: "Space down", "Return repeat", "Space up", "Space
// up repeat" (a toolkit's release between repeats), "Ctrl+Return down", "Other
// down", "focus left". `pressed` says, step by step, which pressed the button.
struct ButtonKeysCase {
    // `pressed` has one character per step, 'P' where that step pressed the button and '-' where
    // it did not.
    const char* name;
    std::vector<std::string> steps;
    std::string pressed;
};

class ButtonKeysRule : public testing::TestWithParam<ButtonKeysCase> {};

TEST_P(ButtonKeysRule, PressesOnlyForAPressBegunOnTheButton)
{
    windows::ButtonKeys keys;
    std::string pressed;
    // Each step is taken by value, so the words found in it can be erased one by one.
    for (std::string step : GetParam().steps) {
        if (step == "focus left") {
            keys.focusLeft();
            pressed += '-';
            continue;
        }
        windows::KeyPress press{Key::Other};
        // Removes the first occurrence of the word, so the modifiers and " repeat" are gone before
        // the key's name is looked for. For example "Space up repeat" loses " repeat", then
        // "Space", and what is left, " up", sends it to keyUp with repeat set.
        const auto take = [&step](const std::string& word) {
            const bool found = step.find(word) != std::string::npos;
            if (found)
                step.erase(step.find(word), word.size());
            return found;
        };
        press.control = take("Ctrl+");
        press.alt = take("Alt+");
        press.repeat = take(" repeat");
        if (take("Space"))
            press.key = Key::Space;
        else if (take("Return"))
            press.key = Key::Return;
        // A step without " up" goes to keyDown; any leftover " down" is just ignored. A step with
        // neither key name keeps Key::Other.
        pressed += (take(" up") ? keys.keyUp(press) : keys.keyDown(press)) ? 'P' : '-';
    }
    EXPECT_EQ(pressed, GetParam().pressed);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, ButtonKeysRule,
    testing::Values(
        ButtonKeysCase{"SpacePressesAsItComesUp", {"Space down", "Space up"}, "-P"},
        ButtonKeysCase{"ReturnPressesAsItGoesDown", {"Return down", "Return up"}, "P-"},
        ButtonKeysCase{"HeldReturnPressesOnce", {"Return down", "Return repeat", "Return repeat", "Return up"}, "P---"},
        ButtonKeysCase{
            "HeldSpacePressesOnceAsItComesUp", {"Space down", "Space up repeat", "Space repeat", "Space up"}, "---P"},
        ButtonKeysCase{"SpaceHeldFromElsewherePressesNothing", {"Space repeat", "Space repeat", "Space up"}, "---"},
        ButtonKeysCase{"ReturnHeldFromElsewherePressesNothing", {"Return repeat", "Return up"}, "--"},
        ButtonKeysCase{"SpaceTakenElsewherePressesNothing", {"Space down", "focus left", "Space up"}, "---"},
        ButtonKeysCase{
            "EachSpacePressesOnce", {"Space down", "Space up", "Space up", "Space down", "Space up"}, "-P--P"},
        ButtonKeysCase{"ChordsAreNotTheButtons", {"Ctrl+Return down", "Alt+Space down", "Space up"}, "---"},
        ButtonKeysCase{"OtherKeysAreNotTheButtons", {"Other down", "Other up"}, "--"}),
    [](const testing::TestParamInfo<ButtonKeysCase>& info) { return std::string(info.param.name); });

// The fields are the button face, shadow, text and highlight, in that order, as the GridLines test
// builds them; the dark shadow is the outline colour the look test expects.
const windows::DesktopColours kScheme{{240, 240, 240}, {20, 20, 20}, {0, 0, 0}, {0, 120, 215}};

// A panel's look follows the board, the cursor and the focus, and nothing else.
TEST_F(Form1Test, PanelLookFollowsBoardCursorAndFocus)
{
    deal(boardFromRows({"R....", ".....", ".....", ".....", "....."}));
    // The last argument says whether the grid has the keyboard; the next look is the same panel
    // with it false.
    const windows::PanelLook red = windows::lookOf(form1, 1, kScheme, true);
    EXPECT_EQ(red.fill, windows::kRed);
    EXPECT_TRUE(red.checked);
    EXPECT_EQ(red.outline, (windows::Rgb{20, 20, 20}));
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, so the 30 twip ring is two pixels wide.
    EXPECT_EQ(red.outlineWidthTwips, 15) << "one pixel at 96 dpi, as wide as the panels overlap";
    EXPECT_EQ(red.name, "Row 1, column 1");
    EXPECT_TRUE(red.focused) << "the cursor starts on the top left panel";
    EXPECT_FALSE(red.ringShown) << "no ring before the first key";

    // Panel 22 is the first panel of row 2 in the fifth column.
    const windows::PanelLook grey = windows::lookOf(form1, 22, kScheme, true);
    EXPECT_EQ(grey.fill, kScheme.buttonFace);
    EXPECT_FALSE(grey.checked || grey.focused);
    EXPECT_EQ(grey.name, "Row 2, column 5");

    form1.Grid_KeyDown(GridKey::Tab);
    const windows::PanelLook cursor = windows::lookOf(form1, 1, kScheme, true);
    EXPECT_TRUE(cursor.ringShown);
    EXPECT_EQ(cursor.ring[0], kScheme.highlight);
    EXPECT_EQ(cursor.ringWidthTwips, 30);
    const windows::PanelLook unfocused = windows::lookOf(form1, 1, kScheme, false);
    EXPECT_FALSE(unfocused.ringShown || unfocused.focused) << "the grid has lost the keyboard";
}

// One desktop scheme, with its colours in the order DesktopColours takes them.
struct SchemeCase {
    const char* name;
    windows::Rgb buttonFace;
    windows::Rgb shadow;
    windows::Rgb text;
    windows::Rgb highlight;
};

class GridLines : public testing::TestWithParam<SchemeCase> {};

// Windows' own schemes; the lines must stand out from both fills, which stay as they are.
TEST_P(GridLines, StandOutFromBothPanelColours)
{
    const SchemeCase& scheme = GetParam();
    // The pure red here is the red panel's fill; both contrasts must reach the same
    // kGridLineContrast.
    const windows::Rgb line = windows::gridLineColour(scheme.buttonFace, scheme.shadow, scheme.text);
    EXPECT_GE(windows::contrastRatio(line, scheme.buttonFace), windows::kGridLineContrast);
    EXPECT_GE(windows::contrastRatio(line, {255, 0, 0}), windows::kGridLineContrast);
}

// The cursor's ring shows on a panel of either colour: some band of it stands out
// from the fill as much as the lines do, whatever the scheme's highlight.
TEST_P(GridLines, CursorRingStandsOutFromBothPanelColours)
{
    // GridLines is not a Form1Test, so it builds its own form and loads a board whose panel 1 is
    // red.
    const SchemeCase& scheme = GetParam();
    FakeRuntime runtime;
    windows::Form1 form1{runtime};
    runtime.script(drawsFor(boardFromRows({"R....", ".....", ".....", ".....", "....."})));
    form1.Form_Load();
    form1.Grid_KeyDown(windows::GridKey::Tab);
    const windows::DesktopColours colours{scheme.buttonFace, scheme.shadow, scheme.text, scheme.highlight};
    // The red fill must come first: for the grey fill panel 1 is clicked, which turns it from red
    // to button face.
    for (const windows::Rgb fill : {windows::kRed, scheme.buttonFace}) {
        if (fill == scheme.buttonFace)
            form1.Picture_Click(1);
        const windows::PanelLook look = windows::lookOf(form1, 1, colours, true);
        ASSERT_TRUE(look.ringShown);
        ASSERT_EQ(look.fill, fill);
        double best = 0;
        // Only the best band counts: one band standing out from the fill is enough for the ring to
        // show.
        for (const windows::Rgb band : look.ring)
            best = std::max(best, windows::contrastRatio(band, fill));
        EXPECT_GE(best, windows::kGridLineContrast) << "on " << (fill == windows::kRed ? "red" : "grey");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, GridLines,
    testing::Values(SchemeCase{"WindowsDefault", {240, 240, 240}, {160, 160, 160}, {0, 0, 0}, {0, 120, 215}},
                    SchemeCase{"DarkScheme", {59, 59, 59}, {30, 30, 30}, {255, 255, 255}, {153, 200, 255}},
                    SchemeCase{"HighContrastBlack", {0, 0, 0}, {128, 128, 128}, {255, 255, 255}, {26, 235, 255}},
                    SchemeCase{"HighContrastWhite", {255, 255, 255}, {128, 128, 128}, {0, 0, 0}, {55, 0, 110}},
                    SchemeCase{"RedHighlight", {240, 240, 240}, {160, 160, 160}, {0, 0, 0}, {255, 0, 0}},
                    SchemeCase{"TextTooFaint", {240, 240, 240}, {200, 200, 200}, {90, 90, 90}, {0, 120, 215}}),
    [](const testing::TestParamInfo<SchemeCase>& info) { return std::string(info.param.name); });

// A dark shadow on a light face already stands out, so it comes back unchanged.
TEST(GridLineColour, KeepsTheShadowWhereItStandsOutAlready)
{
    const windows::Rgb shadow{20, 20, 20};
    EXPECT_EQ(windows::gridLineColour({240, 240, 240}, shadow, {0, 0, 0}), shadow);
}

TEST(ReadableOn, KeepsWordsThatReadElseTakesBlackOrWhite)
{
    // The first argument is the background. Dark blue on light grey reads and is kept; white on
    // light grey does not and becomes black; mid grey on a near-black becomes white.
    const windows::Rgb lightGrey{192, 192, 192};
    EXPECT_EQ(windows::readableOn(lightGrey, {0, 0, 80}), (windows::Rgb{0, 0, 80}));
    EXPECT_EQ(windows::readableOn(lightGrey, {255, 255, 255}), (windows::Rgb{0, 0, 0}));
    EXPECT_EQ(windows::readableOn({43, 42, 51}, {60, 60, 60}), (windows::Rgb{255, 255, 255}));
}

TEST(ContrastRatio, SpansOneToTwentyOne)
{
    // The ratio is the same either way round, 21 at most for black and white and 1 for a colour on
    // itself. These values match the WCAG ratio of relative luminances, (L1 + 0.05) / (L2 + 0.05).
    EXPECT_DOUBLE_EQ(windows::contrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(windows::contrastRatio({255, 255, 255}, {0, 0, 0}), 21.0);
    EXPECT_DOUBLE_EQ(windows::contrastRatio({118, 118, 118}, {118, 118, 118}), 1.0);
    EXPECT_NEAR(windows::contrastRatio({118, 118, 118}, {255, 255, 255}), 4.54, 0.01);
}

TEST_F(Form1Test, MenuItemsRunTheirHandlers)
{
    std::vector<std::string> effects;
    // Every item that is not a separator must have a handler, and every separator must have none.
    for (const windows::Menu& menu : windows::kForm1MenuBar) {
        for (const windows::MenuItem& item : menu.items) {
            EXPECT_EQ(item.click == nullptr, item.isSeparator());
            if (item.isSeparator())
                continue;
            // Each item gets 25 fresh draws in case it deals, and the draws it leaves unused are
            // cleared after it so they cannot reach a later item.
            runtime.script(std::vector<float>(25, 0.75f));
            runtime.forget();
            (form1.*item.click)();
            // A message box logs its title, a colon and its text; keeping what comes before the
            // colon makes each item's effect short to compare.
            effects.push_back(runtime.calls.front().substr(0, runtime.calls.front().find(':')));
            runtime.draws.clear();
        }
    }
    // The menus' items in order: New Game deals, Quit ends, then the two message boxes.
    EXPECT_EQ(effects,
              (std::vector<std::string>{"rnd x25", "endProgram", "messageBox Instructions", "messageBox About"}));
}

TEST_F(Form1Test, InstructionsBoxShowsTheExactText)
{
    form1.mnuInstr_Click();
    // Lines are broken by carriage returns alone, with an empty line after the first sentence.
    EXPECT_EQ(runtime.calls, (Calls{"messageBox Instructions: "
                                    "The objective of the game is to turn all the panels to either the\r"
                                    " 'on' or 'off' position.\r\r"
                                    "When you click on a panel, that panel and all panels\r"
                                    "surrounding it change their state."}));
}

TEST_F(Form1Test, AboutBoxEndsWithACarriageReturn)
{
    form1.mnuAbout_Click();
    ASSERT_EQ(runtime.calls.size(), 1u);
    const std::string& call = runtime.calls.front();
    // The caption is followed by a carriage return, the text has three in all, one of them last,
    // and no line feed anywhere.
    EXPECT_TRUE(call.starts_with("messageBox About: " + std::string(windows::kForm1Caption) + "\r")) << call;
    EXPECT_TRUE(call.ends_with('\r'));
    EXPECT_EQ(std::count(call.begin(), call.end(), '\r'), 3);
    EXPECT_EQ(call.find('\n'), std::string::npos);
}

TEST_F(Form1Test, QuitEndsTheProgram)
{
    form1.mnuQuit_Click();
    EXPECT_EQ(runtime.calls, (Calls{"endProgram"}));
}

struct UnsolvedCase {
    const char* name;
    Board board;
};

class TickWithoutWin : public Form1Test, public testing::WithParamInterface<UnsolvedCase> {};

// A tick on a board that is not all one colour makes no call and leaves the board as it was.
TEST_P(TickWithoutWin, DisablesTheTimerAndDoesNothingElse)
{
    deal(GetParam().board);
    form1.Timer1_Timer();
    EXPECT_TRUE(runtime.calls.empty());
    EXPECT_FALSE(runtime.timerEnabled) << "an unchanged board needs no further ticks";
    EXPECT_EQ(rowsOf(form1.board()), rowsOf(GetParam().board));
}

// Each unsolved board differs from a uniform one in as little as one panel: grey but for panel 25
// in the bottom right, or red but for panel 5, the start of row 2.
INSTANTIATE_TEST_SUITE_P(
    Poll, TickWithoutWin,
    testing::Values(UnsolvedCase{"mixed", boardFromRows({"R.R.R", ".R.R.", "R.R.R", ".R.R.", "R.R.R"})},
                    UnsolvedCase{"grey_but_Picture25", boardFromRows({".....", ".....", ".....", ".....", "....R"})},
                    UnsolvedCase{"red_but_Picture5", boardFromRows({"RRRRR", ".RRRR", "RRRRR", "RRRRR", "RRRRR"})}),
    [](const testing::TestParamInfo<UnsolvedCase>& info) { return std::string(info.param.name); });

class TickOnAUniformBoard : public Form1Test, public testing::WithParamInterface<Colour> {};

// All button face is found by the first check, all red by the second.
TEST_P(TickOnAUniformBoard, RunsTheWinSequence)
{
    // Any one-colour board wins, and the win's fresh deal takes the board scripted next.
    deal(uniformBoard(GetParam()));
    const Board next = boardFromRows({"R....", ".....", ".....", ".....", "....."});
    runtime.script(drawsFor(next));
    form1.Timer1_Timer();
    EXPECT_EQ(runtime.calls, kWinSequence);
    EXPECT_EQ(rowsOf(form1.board()), rowsOf(next));
    EXPECT_TRUE(runtime.timerEnabled) << "the fresh deal must be polled too";
}

INSTANTIATE_TEST_SUITE_P(Poll, TickOnAUniformBoard, testing::Values(Colour::ButtonFace, Colour::Red),
                         [](const testing::TestParamInfo<Colour>& info) {
                             return std::string(info.param == Colour::Red ? "AllRed" : "AllButtonFace");
                         });

// `form1` is the main window's frame as left, top, width and height in twips; `splash` is the
// frame the win screen should be given, as the log writes it.
struct FrameCase {
    const char* name;
    platform::TwipsRect form1;
    std::string splash;
};

class WinScreenFrame : public Form1Test, public testing::WithParamInterface<FrameCase> {};

// The win screen takes the main window's frame, but grows downward where that
// is too short for its buttons (4695 twips down), and never more.
TEST_P(WinScreenFrame, CoversTheMainWindowWithBothButtonsWhole)
{
    // Set before the tick, because the win reads the main window's frame; its third call is the
    // win screen's setFrame.
    runtime.form1Frame = GetParam().form1;
    deal(uniformBoard(Colour::Red));
    runtime.script(drawsFor(boardFromRows({"R....", ".....", ".....", ".....", "....."})));
    form1.Timer1_Timer();
    ASSERT_GE(runtime.calls.size(), 3u);
    EXPECT_EQ(runtime.calls[2], "setFrame frmSplash " + GetParam().splash);
}

// 4500 twips high is too short, so the win screen grows to 4695 with the same left, top and width;
// a frame already 4695 high or more is kept as it is.
INSTANTIATE_TEST_SUITE_P(WinSequence, WinScreenFrame,
                         testing::Values(FrameCase{"WithTitleBar", {1500, 3000, 4905, 5160}, "1500,3000 4905x5160"},
                                         FrameCase{"NoWindowManager", {0, 0, 4815, 4500}, "0,0 4815x4695"},
                                         FrameCase{"JustTallEnough", {45, 60, 4815, 4695}, "45,60 4815x4695"}),
                         [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// The win's fresh deal comes out all red, so the same tick wins again and deals a third board: two
// win sequences back to back.
TEST_F(Form1Test, OneTickWinsTwiceWhenTheNewDealIsAllRed)
{
    deal(uniformBoard(Colour::ButtonFace));
    const Board last = boardFromRows({".....", ".R...", ".....", ".....", "....."});
    runtime.script(drawsFor(uniformBoard(Colour::Red)));
    runtime.script(drawsFor(last));
    form1.Timer1_Timer();
    Calls twice = kWinSequence;
    twice.insert(twice.end(), kWinSequence.begin(), kWinSequence.end());
    EXPECT_EQ(runtime.calls, twice);
    EXPECT_EQ(rowsOf(form1.board()), rowsOf(last));
}

TEST_F(Form1Test, DealThatComesOutSolvedWinsWithoutAClick)
{
    // A deal may come out solved; load still enables the timer, and the next tick finds the win
    // without any click.
    runtime.script(drawsFor(uniformBoard(Colour::Red)));
    form1.Form_Load();
    runtime.forget();
    EXPECT_TRUE(runtime.timerEnabled);
    runtime.script(drawsFor(boardFromRows({"R....", ".....", ".....", ".....", "....."})));
    form1.Timer1_Timer();
    EXPECT_EQ(runtime.calls, kWinSequence);
}

TEST(FrmSplash, PlayAgainDisablesUnloadsAndFocusesTheMainWindow)
{
    FakeRuntime runtime;
    windows::FrmSplash frmSplash(runtime);
    frmSplash.Command1_Click();
    EXPECT_EQ(runtime.calls, (Calls{"setEnabled frmSplash false", "unload frmSplash", "setFocus Form1"}));
}

TEST(FrmSplash, QuitEndsTheProgram)
{
    FakeRuntime runtime;
    windows::FrmSplash frmSplash(runtime);
    frmSplash.Command2_Click();
    EXPECT_EQ(runtime.calls, (Calls{"endProgram"}));
}

}  // namespace
