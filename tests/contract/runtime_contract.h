#pragma once

// What every back end's runtime must do, written once and run against each back
// end through a small driver that plays its real windows as a person would.
//
// A driver offers:
//   void start(const board::Board& first)   the real game, its first deal `first`
//   void script(const board::Board& next)   what the next deal gives
//   windows::Form1& form1();  platform::Runtime& runtime();
//   int dpi()                               the resolution the windows are laid out at
//   void click(board::Panel)                a mouse click in the middle of the panel
//   void press(windows::KeyPress)           a key to the main window, which has the keyboard
//   void moveFocusOutOfTheGrid()
//   void chooseMenuItem(std::string_view caption)
//   std::vector<std::string> menuBar()      each menu as shown, "File: New Game - Quit"
//   void duringMessageBox(const std::function<void()>& open,
//                         const std::function<void(const MessageBoxReading&)>& meanwhile)
//                                           does `open`, which opens a message box; runs `meanwhile`
//                                           while it shows, then presses its OK button
//   bool runUntil(const std::function<bool()>&, int milliseconds = kPatience)
//                                           handles events until true, for `milliseconds` at most
//   void handleWaitingEvents()              handles what is due now, without waiting for more, in
//                                           less time than Timer1's interval
//   int runUntilProgramEnds(const std::function<void()>& act, int milliseconds)
//                                           does `act` in the event loop; the exit status, or -1
//   void moveMainWindow(int left, int top)
//   platform::PixelRect mainFrame(), winScreenFrame(), panelPlace(board::Panel),
//                       winScreenChild(std::string_view name)   (children in the client area)
//   bool mainWindowShown(), winScreenShown(), winScreenLoaded()
//   bool winScreenIsAWindow()               false where it is a layer of the main window
//   void closeWinScreenThroughWindowSystem(), closeMainWindowThroughWindowSystem()
//   void pressOnWinScreen(WinScreenKey)     a key to the win screen's focused button
//   void keyDown(WinScreenKey, bool repeat) a key goes down, or repeats as it is held, wherever the
//                                           keyboard is; void keyUp(WinScreenKey) and comes up
//   void clickWinScreenButton(std::string_view name)
//   std::string winScreenFocus()            the name of the win screen's control with the keyboard, if any
//   bool gridHasFocus()
//   PanelReading readPanel(board::Panel)   as assistive technology reads it

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "board_text.h"
#include "contract/patience.h"
#include "contract/readings.h"
#include "platform/twips.h"
#include "scripted_draws.h"
#include "windows/control_names.h"
#include "windows/form1.h"
#include "windows/frm_splash.h"
#include "windows/panel_cursor.h"
#include "windows/panel_look.h"

namespace fixtures {

template <typename Driver>
class RuntimeContract : public testing::Test {
protected:
    Driver game;

    // Plays the winning click on kOneClickFromRed; kNext is dealt behind the win.
    void win()
    {
        game.script(kNext);
        game.click(7);
        ASSERT_TRUE(game.runUntil([this] { return game.winScreenShown(); })) << "no win screen";
    }

    // Deals a solved board through New Game: the next tick wins.
    void dealSolvedBoard()
    {
        game.script(uniformBoard(board::Colour::Red));
        game.script(kNext);
        game.form1().mnuNew_Click();
    }

    // Where the win screen belongs: over the main window's frame, at least as tall as its buttons reach.
    platform::PixelRect cover()
    {
        platform::PixelRect frame = game.mainFrame();
        frame.height = std::max(frame.height, platform::twipsToPixels(windows::kSplashLeastHeight, game.dpi()));
        return frame;
    }

    platform::PixelRect pixels(platform::TwipsRect twips) { return platform::twipsToPixels(twips, game.dpi()); }
    bool playAgainHasFocus() { return game.winScreenFocus() == windows::kCommand1Name; }
};

TYPED_TEST_SUITE_P(RuntimeContract);

TYPED_TEST_P(RuntimeContract, LaysOutPanelsAndWinScreenInTwips)
{
    this->game.start(kOneClickFromRed);
    for (const board::Panel panel : {1, 4, 13, 21, 25})
        EXPECT_EQ(this->game.panelPlace(panel), this->pixels(windows::panelRect(panel))) << "Picture" << panel;
    this->win();
    EXPECT_EQ(this->game.winScreenChild(windows::kLabel1Name), this->pixels(windows::kLabel1Rect));
    EXPECT_EQ(this->game.winScreenChild(windows::kCommand1Name), this->pixels(windows::kCommand1Rect));
    EXPECT_EQ(this->game.winScreenChild(windows::kCommand2Name), this->pixels(windows::kCommand2Rect));
}

TYPED_TEST_P(RuntimeContract, WinCoversTheMovedMainWindowWithTheNextBoardBehind)
{
    this->game.start(kOneClickFromRed);
    this->game.moveMainWindow(137, 91);
    this->win();
    EXPECT_EQ(this->game.winScreenFrame(), this->cover());
    EXPECT_EQ(rowsOf(this->game.form1().board()), rowsOf(kNext));
    EXPECT_TRUE(this->game.runUntil([this] { return this->playAgainHasFocus(); }));
}

TYPED_TEST_P(RuntimeContract, PlayAgainUnloadsTheWinScreenAndHandsTheKeyboardBack)
{
    this->game.start(kOneClickFromRed);
    this->win();
    this->game.clickWinScreenButton(windows::kCommand1Name);
    ASSERT_TRUE(this->game.runUntil([this] { return !this->game.winScreenLoaded(); }));
    EXPECT_TRUE(this->game.runUntil([this] { return this->game.gridHasFocus(); }));
    EXPECT_EQ(rowsOf(this->game.form1().board()), rowsOf(kNext));
    this->dealSolvedBoard();
    EXPECT_TRUE(this->game.runUntil([this] { return this->game.winScreenShown(); })) << "no second win";
}

// A deal that comes out solved wins at the next tick, without a click.
TYPED_TEST_P(RuntimeContract, DealThatComesOutSolvedWinsWithoutAClick)
{
    this->game.start(uniformBoard(board::Colour::Red));
    EXPECT_TRUE(this->game.runUntil([this] { return this->game.winScreenShown(); }));
}

// A win while the win screen shows deals again behind it, the win screen still over the main window.
TYPED_TEST_P(RuntimeContract, WinWhileTheWinScreenShowsDealsBehindIt)
{
    this->game.start(kOneClickFromRed);
    this->win();
    this->game.script(uniformBoard(board::Colour::ButtonFace));
    this->game.script(kOneClickFromRed);
    this->game.form1().mnuNew_Click();
    ASSERT_TRUE(this->game.runUntil([this] { return this->game.form1().board() == kOneClickFromRed; }));
    EXPECT_TRUE(this->game.winScreenShown());
    EXPECT_EQ(this->game.winScreenFrame(), this->cover());
}

// Space and Enter, the main keyboard's or the keypad's, press the focused button,
// Play Again as the win screen comes; Escape presses none.
TYPED_TEST_P(RuntimeContract, WinScreenButtonsAnswerSpaceAndEnter)
{
    this->game.start(kOneClickFromRed);
    this->win();
    ASSERT_TRUE(this->game.runUntil([this] { return this->playAgainHasFocus(); }));
    this->game.pressOnWinScreen(WinScreenKey::Escape);
    this->game.handleWaitingEvents();
    EXPECT_TRUE(this->game.winScreenShown()) << "Escape closed the win screen";
    for (const auto& [name, key] : {std::pair{"Space", WinScreenKey::Space}, std::pair{"Enter", WinScreenKey::Return},
                                    std::pair{"keypad Enter", WinScreenKey::KeypadEnter}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(this->game.runUntil([this] { return this->playAgainHasFocus(); }));
        this->game.pressOnWinScreen(key);
        ASSERT_TRUE(this->game.runUntil([this] { return !this->game.winScreenLoaded(); }))
            << "it left the win screen up";
        this->dealSolvedBoard();
        ASSERT_TRUE(this->game.runUntil([this] { return this->game.winScreenShown(); }));
    }
}

// Space or Enter held on the panel whose click wins goes on to Play Again as the
// win screen takes the keyboard: its repeats and its release press nothing there.
TYPED_TEST_P(RuntimeContract, KeyHeldFromTheBoardPressesNoButton)
{
    using Key = windows::KeyPress::Key;
    this->game.start(kOneClickFromRed);
    this->game.moveFocusOutOfTheGrid();
    this->game.press({Key::Tab});
    const board::Place winning = board::placeOf(7);
    for (int row = 1; row < winning.row; ++row)
        this->game.press({Key::Down});
    for (int column = 1; column < winning.column; ++column)
        this->game.press({Key::Right});
    ASSERT_EQ(this->game.form1().cursor().panel(), 7);
    for (const auto& [name, key] :
         {std::pair{"Space", WinScreenKey::Space}, std::pair{"Enter", WinScreenKey::Return}}) {
        SCOPED_TRACE(name);
        // Dealt behind the win: Play Again leaves the same winning click on the board.
        this->game.script(kOneClickFromRed);
        this->game.keyDown(key, false);
        ASSERT_TRUE(this->game.runUntil([this] { return this->playAgainHasFocus(); })) << "no win";
        for (int repeat = 0; repeat < 3; ++repeat)
            this->game.keyDown(key, true);
        this->game.keyUp(key);
        this->game.handleWaitingEvents();
        EXPECT_TRUE(this->game.winScreenShown()) << "the held key pressed Play Again";
        this->game.clickWinScreenButton(windows::kCommand1Name);
        ASSERT_TRUE(this->game.runUntil([this] { return this->game.gridHasFocus(); }));
    }
}

// Over the main window, a win screen that is a layer of it takes every input as a
// modal window would: a click on the grid does nothing and Tab and Shift+Tab go
// round its buttons.
TYPED_TEST_P(RuntimeContract, LayerTakesTheInputOfWhatItCovers)
{
    if (this->game.winScreenIsAWindow())
        GTEST_SKIP() << "a window of its own, kept above the main window by the window system";
    this->game.start(kOneClickFromRed);
    this->win();
    ASSERT_TRUE(this->game.runUntil([this] { return this->playAgainHasFocus(); }));
    this->game.click(13);
    this->game.handleWaitingEvents();
    EXPECT_EQ(rowsOf(this->game.form1().board()), rowsOf(kNext)) << "a click went through to the grid";
    struct Step {
        WinScreenKey key;
        std::string_view focusAfter;
    };
    for (const Step step :
         {Step{WinScreenKey::Tab, windows::kCommand2Name}, Step{WinScreenKey::Tab, windows::kCommand1Name},
          Step{WinScreenKey::ShiftTab, windows::kCommand2Name}}) {
        this->game.pressOnWinScreen(step.key);
        EXPECT_TRUE(this->game.runUntil([this, step] { return this->game.winScreenFocus() == step.focusAfter; }))
            << "the keyboard is on '" << this->game.winScreenFocus() << "', not on " << step.focusAfter;
    }
}

TYPED_TEST_P(RuntimeContract, ClosingTheWinScreenThroughTheWindowSystemHidesItUntilTheNextWin)
{
    if (!this->game.winScreenIsAWindow())
        GTEST_SKIP() << "a layer of the main window closes only with it";
    this->game.start(kOneClickFromRed);
    this->win();
    this->game.closeWinScreenThroughWindowSystem();
    ASSERT_TRUE(this->game.runUntil([this] { return !this->game.winScreenShown(); }));
    EXPECT_TRUE(this->game.mainWindowShown());
    this->game.moveMainWindow(60, 70);
    this->dealSolvedBoard();
    ASSERT_TRUE(this->game.runUntil([this] { return this->game.winScreenShown(); })) << "never shown again";
    EXPECT_EQ(this->game.winScreenFrame(), this->cover());
}

// Enabled again while running, Timer1 keeps its rhythm: were each enable to start
// the period over, a board polled now and again would never be polled.
TYPED_TEST_P(RuntimeContract, EnablingTheRunningTimerKeepsItsRhythm)
{
    this->game.start(kNext);
    this->dealSolvedBoard();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    this->game.runtime().setTimerEnabled(true);
    this->game.handleWaitingEvents();
    EXPECT_TRUE(this->game.winScreenShown()) << "the tick that was due did not come";
}

// Timer1 stops as the program ends: no tick polls the board after that, not even
// one that was due.
TYPED_TEST_P(RuntimeContract, NoTickAfterTheProgramEnds)
{
    this->game.start(kNext);
    const auto dealAndEnd = [this] {
        this->dealSolvedBoard();
        this->game.runtime().endProgram();
    };
    ASSERT_EQ(this->game.runUntilProgramEnds(dealAndEnd, kPatience), 0);
    // Watched for a while: what must not come has no event to wait for.
    EXPECT_FALSE(this->game.runUntil([this] { return this->game.form1().board() == kNext; }, 3000))
        << "a tick found the win after the end";
}

// Whatever is done first with the win screen loads it, as the win sequence's own load would.
TYPED_TEST_P(RuntimeContract, EachOperationOnTheWinScreenLoadsItFirst)
{
    using platform::Form;
    struct Operation {
        const char* name;
        std::function<void(platform::Runtime&)> act;
    };
    const std::array operations{
        Operation{"frame", [](platform::Runtime& runtime) { runtime.frame(Form::frmSplash); }},
        Operation{"setFrame",
                  [](platform::Runtime& runtime) {
                      runtime.setFrame(Form::frmSplash, {0, 0, 4845, 4755});
                  }},
        Operation{"setEnabled", [](platform::Runtime& runtime) { runtime.setEnabled(Form::frmSplash, true); }},
        Operation{"show", [](platform::Runtime& runtime) { runtime.show(Form::frmSplash); }},
        Operation{"setFocus", [](platform::Runtime& runtime) { runtime.setFocus(Form::frmSplash); }},
    };
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        TypeParam game;
        game.start(kNext);
        operation.act(game.runtime());
        EXPECT_TRUE(game.runUntil([&game] { return game.winScreenLoaded(); }));
    }
}

// The menu bar is the table of menus, and each item runs its own handler.
TYPED_TEST_P(RuntimeContract, MenuItemsRunTheirHandlers)
{
    struct Item {
        const char* caption;
        // The title of the box it shows, if it shows one.
        const char* box;
    };
    for (const Item item : {Item{"Instructions", "Instructions"}, Item{"About", "About"}, Item{"New Game", nullptr}}) {
        SCOPED_TRACE(item.caption);
        TypeParam game;
        game.start(kNext);
        EXPECT_EQ(game.menuBar(), (std::vector<std::string>{"File: New Game - Quit", "Help: Instructions - About"}));
        if (item.box) {
            game.duringMessageBox([&] { game.chooseMenuItem(item.caption); },
                                  [&](const MessageBoxReading& box) { EXPECT_EQ(box.title, item.box); });
        } else {
            game.script(kOneClickFromRed);
            game.chooseMenuItem(item.caption);
            EXPECT_TRUE(game.runUntil([&game] { return game.form1().board() == kOneClickFromRed; })) << "no deal";
        }
    }
}

// A message box shows its text whole, takes the input of the windows beneath it,
// and the win poll goes on meanwhile: a board won while it shows brings up the win
// screen, and once the box is gone Play Again has the keyboard.
TYPED_TEST_P(RuntimeContract, MessageBoxIsModalAndTheWinPollGoesOnBehindIt)
{
    this->game.start(kNext);
    std::string expected(windows::kInstructionsText);
    std::replace(expected.begin(), expected.end(), '\r', '\n');
    this->game.duringMessageBox([this] { this->game.chooseMenuItem("Instructions"); },
                                [this, &expected](const MessageBoxReading& box) {
                                    EXPECT_EQ(box.text, expected);
                                    this->game.click(7);
                                    this->game.handleWaitingEvents();
                                    EXPECT_EQ(rowsOf(this->game.form1().board()), rowsOf(kNext))
                                        << "a click reached the board beneath the box";
                                    this->dealSolvedBoard();
                                    EXPECT_TRUE(this->game.runUntil([this] { return this->game.winScreenShown(); }))
                                        << "no win behind the box";
                                });
    EXPECT_TRUE(this->game.winScreenShown());
    EXPECT_TRUE(this->game.runUntil([this] { return this->playAgainHasFocus(); }));
}

TYPED_TEST_P(RuntimeContract, EveryWayOutEndsTheProgramOnce)
{
    struct WayOut {
        const char* name;
        std::function<void(TypeParam&)> act;
        bool afterAWin;
    };
    const std::array ways{
        WayOut{"File > Quit", [](TypeParam& game) { game.chooseMenuItem("Quit"); }, false},
        WayOut{"Quit on the win screen", [](TypeParam& game) { game.clickWinScreenButton(windows::kCommand2Name); },
               true},
        WayOut{"Enter on Quit",
               [](TypeParam& game) {
                   game.pressOnWinScreen(WinScreenKey::Tab);
                   game.pressOnWinScreen(WinScreenKey::Return);
               },
               true},
        WayOut{"closing the main window", [](TypeParam& game) { game.closeMainWindowThroughWindowSystem(); }, false},
        WayOut{"closing the main window under the win screen",
               [](TypeParam& game) { game.closeMainWindowThroughWindowSystem(); }, true},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.name);
        TypeParam game;
        game.start(kOneClickFromRed);
        if (way.afterAWin) {
            game.script(kNext);
            game.click(7);
            ASSERT_TRUE(game.runUntil([&game] { return game.winScreenFocus() == windows::kCommand1Name; }));
        }
        EXPECT_EQ(game.runUntilProgramEnds([&] { way.act(game); }, kPatience), 0);
        EXPECT_FALSE(game.mainWindowShown() || game.winScreenShown());
        // As the windows' own closing on the way out would call it again.
        EXPECT_EQ(game.runUntilProgramEnds([&game] { game.runtime().endProgram(); }, 300), -1) << "ended twice";
    }
}

TYPED_TEST_P(RuntimeContract, PanelsReadAsCheckBoxesNamedByPlace)
{
    this->game.start(kNext);
    for (const board::Panel panel : {1, 7, 22, 25}) {
        const PanelReading expected{windows::panelName(panel), kNext.colour(panel) == board::Colour::Red, panel == 1};
        EXPECT_EQ(this->game.readPanel(panel), expected) << "Picture" << panel;
    }
}

// Arrows move the cursor and the focus with it; Space and Return click once however
// long they are held; Ctrl and Alt make a key not the grid's; Shift+Tab is Tab.
TYPED_TEST_P(RuntimeContract, KeysFollowOneRule)
{
    using Key = windows::KeyPress::Key;
    this->game.start(kNext);
    this->game.moveFocusOutOfTheGrid();
    this->game.press({Key::Tab});
    EXPECT_TRUE(this->game.form1().cursor().shown()) << "Tab into the grid shows the cursor";
    EXPECT_TRUE(this->game.readPanel(1).focused);
    this->game.press({Key::Right});
    this->game.press({Key::Down});
    EXPECT_TRUE(this->game.readPanel(6).focused);
    for (const windows::KeyPress ignored :
         {windows::KeyPress{Key::Space, true}, windows::KeyPress{Key::Return, true},
          windows::KeyPress{Key::Space, false, true}, windows::KeyPress{Key::Return, false, false, true}}) {
        this->game.press(ignored);
        EXPECT_EQ(rowsOf(this->game.form1().board()), rowsOf(kNext));
    }
    this->game.press({Key::Return});
    board::Board clicked = kNext;
    clicked.click(6);
    EXPECT_EQ(rowsOf(this->game.form1().board()), rowsOf(clicked));
}

REGISTER_TYPED_TEST_SUITE_P(
    RuntimeContract, LaysOutPanelsAndWinScreenInTwips, WinCoversTheMovedMainWindowWithTheNextBoardBehind,
    PlayAgainUnloadsTheWinScreenAndHandsTheKeyboardBack, DealThatComesOutSolvedWinsWithoutAClick,
    WinWhileTheWinScreenShowsDealsBehindIt, WinScreenButtonsAnswerSpaceAndEnter, KeyHeldFromTheBoardPressesNoButton,
    LayerTakesTheInputOfWhatItCovers, ClosingTheWinScreenThroughTheWindowSystemHidesItUntilTheNextWin,
    EnablingTheRunningTimerKeepsItsRhythm, NoTickAfterTheProgramEnds, EachOperationOnTheWinScreenLoadsItFirst,
    MenuItemsRunTheirHandlers, MessageBoxIsModalAndTheWinPollGoesOnBehindIt, EveryWayOutEndsTheProgramOnce,
    PanelsReadAsCheckBoxesNamedByPlace, KeysFollowOneRule);

}  // namespace fixtures
