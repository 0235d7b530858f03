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
//   bool runUntil(const std::function<bool()>&)    handles events until true, for a few seconds at most
//   void handleWaitingEvents()              handles what is due now, without waiting for more
//   int runUntilProgramEnds(const std::function<void()>& act, int milliseconds)
//                                           does `act` in the event loop; the exit status, or -1
//   void moveMainWindow(int left, int top)
//   platform::PixelRect mainFrame(), winScreenFrame(), panelPlace(board::Panel),
//                       winScreenChild(const char* name)   (children in the client area)
//   bool mainWindowShown(), winScreenShown(), winScreenLoaded()
//   bool winScreenIsAWindow()               false where it is a layer of the main window
//   void closeWinScreenThroughWindowSystem(), closeMainWindowThroughWindowSystem()
//   void pressOnWinScreen(WinScreenKey)     a key to the win screen's focused button
//   void clickWinScreenButton(const char* name)
//   bool playAgainHasFocus(), gridHasFocus()
//   PanelReading readPanel(board::Panel)   as assistive technology reads it

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "board_text.h"
#include "platform/twips.h"
#include "scripted_draws.h"
#include "windows/form1.h"
#include "windows/frm_splash.h"
#include "windows/panel_cursor.h"
#include "windows/panel_look.h"

namespace fixtures {

enum class WinScreenKey { Space, Return, Escape };

struct PanelReading {
    std::string name;
    bool checked;
    bool focused;
    bool operator==(const PanelReading&) const = default;
};

inline void PrintTo(const PanelReading& reading, std::ostream* out)
{
    *out << '"' << reading.name << '"' << (reading.checked ? " checked" : "") << (reading.focused ? " focused" : "");
}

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
};

TYPED_TEST_SUITE_P(RuntimeContract);

TYPED_TEST_P(RuntimeContract, LaysOutPanelsAndWinScreenInTwips)
{
    this->game.start(kOneClickFromRed);
    for (const board::Panel panel : {1, 4, 13, 21, 25})
        EXPECT_EQ(this->game.panelPlace(panel), this->pixels(windows::panelRect(panel))) << "Picture" << panel;
    this->win();
    EXPECT_EQ(this->game.winScreenChild("Label1"), this->pixels(windows::kLabel1Rect));
    EXPECT_EQ(this->game.winScreenChild("Command1"), this->pixels(windows::kCommand1Rect));
    EXPECT_EQ(this->game.winScreenChild("Command2"), this->pixels(windows::kCommand2Rect));
}

TYPED_TEST_P(RuntimeContract, WinCoversTheMovedMainWindowWithTheNextBoardBehind)
{
    this->game.start(kOneClickFromRed);
    this->game.moveMainWindow(137, 91);
    this->win();
    EXPECT_EQ(this->game.winScreenFrame(), this->cover());
    EXPECT_EQ(rowsOf(this->game.form1().board()), rowsOf(kNext));
    EXPECT_TRUE(this->game.runUntil([this] { return this->game.playAgainHasFocus(); }));
}

TYPED_TEST_P(RuntimeContract, PlayAgainUnloadsTheWinScreenAndHandsTheKeyboardBack)
{
    this->game.start(kOneClickFromRed);
    this->win();
    this->game.clickWinScreenButton("Command1");
    ASSERT_TRUE(this->game.runUntil([this] { return !this->game.winScreenLoaded(); }));
    EXPECT_TRUE(this->game.runUntil([this] { return this->game.gridHasFocus(); }));
    EXPECT_EQ(rowsOf(this->game.form1().board()), rowsOf(kNext));
    this->dealSolvedBoard();
    EXPECT_TRUE(this->game.runUntil([this] { return this->game.winScreenShown(); })) << "no second win";
}

// Space presses the focused button, Play Again; Escape and Return press none.
TYPED_TEST_P(RuntimeContract, WinScreenAnswersSpaceOnly)
{
    this->game.start(kOneClickFromRed);
    this->win();
    this->game.pressOnWinScreen(WinScreenKey::Escape);
    this->game.pressOnWinScreen(WinScreenKey::Return);
    this->game.handleWaitingEvents();
    EXPECT_TRUE(this->game.winScreenShown()) << "Escape or Return closed the win screen";
    this->game.pressOnWinScreen(WinScreenKey::Space);
    EXPECT_TRUE(this->game.runUntil([this] { return !this->game.winScreenLoaded(); })) << "Space left it up";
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

TYPED_TEST_P(RuntimeContract, EveryWayOutEndsTheProgramOnce)
{
    struct WayOut {
        const char* name;
        std::function<void(TypeParam&)> act;
        bool afterAWin;
    };
    const std::array ways{
        WayOut{"File > Quit", [](TypeParam& game) { game.chooseMenuItem("Quit"); }, false},
        WayOut{"Quit on the win screen", [](TypeParam& game) { game.clickWinScreenButton("Command2"); }, true},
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
            ASSERT_TRUE(game.runUntil([&game] { return game.winScreenShown(); }));
        }
        EXPECT_EQ(game.runUntilProgramEnds([&] { way.act(game); }, 5000), 0);
        EXPECT_FALSE(game.mainWindowShown() || game.winScreenShown());
        // As the windows' own closing on the way out would call it again.
        EXPECT_EQ(game.runUntilProgramEnds([&game] { game.runtime().endProgram(); }, 300), -1) << "ended twice";
    }
}

TYPED_TEST_P(RuntimeContract, PanelsReadAsCheckBoxesNamedByPlace)
{
    this->game.start(kNext);
    for (const board::Panel panel : {1, 7, 22, 25}) {
        const PanelReading expected{windows::panelName(panel), kNext.colour(panel) == board::Colour::Red,
                                    panel == 1};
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
    for (const windows::KeyPress ignored : {windows::KeyPress{Key::Space, true}, windows::KeyPress{Key::Return, true},
                                            windows::KeyPress{Key::Space, false, true},
                                            windows::KeyPress{Key::Return, false, false, true}}) {
        this->game.press(ignored);
        EXPECT_EQ(rowsOf(this->game.form1().board()), rowsOf(kNext));
    }
    this->game.press({Key::Return});
    board::Board clicked = kNext;
    clicked.click(6);
    EXPECT_EQ(rowsOf(this->game.form1().board()), rowsOf(clicked));
}

REGISTER_TYPED_TEST_SUITE_P(RuntimeContract, LaysOutPanelsAndWinScreenInTwips,
                            WinCoversTheMovedMainWindowWithTheNextBoardBehind,
                            PlayAgainUnloadsTheWinScreenAndHandsTheKeyboardBack, WinScreenAnswersSpaceOnly,
                            ClosingTheWinScreenThroughTheWindowSystemHidesItUntilTheNextWin,
                            EnablingTheRunningTimerKeepsItsRhythm, EveryWayOutEndsTheProgramOnce,
                            PanelsReadAsCheckBoxesNamedByPlace, KeysFollowOneRule);

}  // namespace fixtures
