// The Win32 back end, run under Wine: the game's windows as the window system
// sees them, driven with the messages a person's input would send.

#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "board_text.h"
#include "contract/win32_driver.h"
#include "scripted_draws.h"
#include "windows/form1.h"

using namespace fixtures;

namespace {

// Each test constructs its own Win32Driver as a fixture member, torn down with the test.
struct OnWin32 : testing::Test {
    Win32Driver game;

    // Expects a game started from kOneClickFromRed: kNext is scripted as the deal that follows the
    // win, and clicking panel 7 completes it.
    void win()
    {
        game.script(kNext);
        game.click(7);
        ASSERT_TRUE(game.runUntil([this] { return game.winScreenShown(); }));
    }
};

TEST_F(OnWin32, WinScreenIsOwnedByTheMainWindow)
{
    game.start(kOneClickFromRed);
    win();
    EXPECT_EQ(GetWindow(Win32Driver::winScreen(), GW_OWNER), game.mainWindow());
}

// The events assistive technology hears while it lives, as "event window".
std::vector<std::pair<DWORD, HWND>> heard;

// The hook callback takes no user pointer, so events go to the file-level `heard`. It keeps only
// events about a window's client area as a whole, not about its children.
void CALLBACK hear(HWINEVENTHOOK /*hook*/, DWORD event, HWND window, LONG object, LONG child, DWORD /*thread*/,
                   DWORD /*time*/)
{
    if (object == OBJID_CLIENT && child == CHILDID_SELF)
        heard.emplace_back(event, window);
}

struct Listener {
    HWINEVENTHOOK hook;
    // All events from every process and thread are hooked out of context, so they arrive only
    // while this thread handles messages; that is why the tests handle waiting events before
    // reading `heard`.
    Listener() : hook(SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, hear, 0, 0, WINEVENT_OUTOFCONTEXT))
    {
        // Clears what an earlier listener heard, since `heard` is shared.
        heard.clear();
    }
    ~Listener() { UnhookWinEvent(hook); }
    // Copying is barred so that the one hook is unhooked exactly once.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    // Returns the windows in the order their events arrived.
    static std::vector<HWND> windowsOf(DWORD event)
    {
        std::vector<HWND> windows;
        for (const auto& [what, window] : heard) {
            if (what == event)
                windows.push_back(window);
        }
        return windows;
    }
};

TEST_F(OnWin32, KeysPlayAWholeGameAsTheMouseDoes)
{
    using Key = windows::KeyPress::Key;
    game.start(kOneClickFromRed);
    game.script(kNext);
    ASSERT_EQ(GetFocus(), game.mainWindow());
    const Listener listener;
    // From the top-left start, Down then Right twice moves the cursor to row 2, column 3, which is
    // panel 7.
    for (const Key key : {Key::Down, Key::Right, Key::Right})
        game.press({key});
    game.handleWaitingEvents();
    EXPECT_EQ(rowsOf(game.form1().board()), rowsOf(kOneClickFromRed)) << "arrows only move the cursor";
    EXPECT_EQ(Listener::windowsOf(EVENT_OBJECT_FOCUS).back(), GetDlgItem(game.mainWindow(), 7));
    game.press({Key::Space});
    ASSERT_TRUE(game.runUntil([this] { return game.winScreenShown(); }));
    EXPECT_EQ(rowsOf(game.form1().board()), rowsOf(kNext));

    // Play Again has the focus; Space presses it. (Wine shows focus rings from the
    // start, so whether the ring shows cannot be told apart here.)
    game.pressOnWinScreen(WinScreenKey::Space);
    // Play Again unloads the win screen rather than hiding it.
    ASSERT_TRUE(game.runUntil([this] { return !game.winScreenLoaded(); }));
    EXPECT_EQ(GetFocus(), game.mainWindow());
    EXPECT_EQ(game.form1().cursor().panel(), 7) << "the cursor stays where the game was won";
}

class PanelsToAssistiveTechnology : public testing::TestWithParam<board::Panel> {
protected:
    Win32Driver game;
};

// Each panel's default action clicks it, and every panel that click toggles is announced.
TEST_P(PanelsToAssistiveTechnology, AreCheckBoxesWhoseActionClicks)
{
    const board::Panel tested = GetParam();
    game.start(kNext);
    // Panels are child windows whose control IDs are their panel numbers.
    HWND panel = GetDlgItem(game.mainWindow(), tested);
    const Described before = describe(panel);
    EXPECT_EQ(before.role, ROLE_SYSTEM_CHECKBUTTON);
    EXPECT_EQ(before.defaultAction, L"Toggle");

    const Listener listener;
    IAccessible* accessible = accessibleOf(panel);
    ASSERT_TRUE(accessible);
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    // The board is compared right after this call, with no message handling between, so the
    // default action applies the click before returning.
    EXPECT_EQ(accessible->accDoDefaultAction(self), S_OK);
    accessible->Release();
    board::Board clicked = kNext;
    clicked.click(tested);
    EXPECT_EQ(rowsOf(game.form1().board()), rowsOf(clicked));
    EXPECT_NE(describe(panel).state & STATE_SYSTEM_CHECKED, before.state & STATE_SYSTEM_CHECKED);
    // Delivers the state-change events before they are read.
    game.handleWaitingEvents();
    const std::span<const board::Panel> set = board::toggleSet(tested);
    std::vector<HWND> toggled(set.size());
    std::ranges::transform(set, toggled.begin(),
                           [this](board::Panel each) { return GetDlgItem(game.mainWindow(), each); });
    // One event per toggled panel, in the order toggleSet lists them.
    EXPECT_EQ(Listener::windowsOf(EVENT_OBJECT_STATECHANGE), toggled);
}

INSTANTIATE_TEST_SUITE_P(Accessibility, PanelsToAssistiveTechnology, testing::Values(1, 7, 22, 25),
                         [](const testing::TestParamInfo<board::Panel>& info) {
                             // Gives each panel parameter a test name such as Picture7.
                             return "Picture" + std::to_string(info.param);
                         });

TEST_F(OnWin32, WinScreenIsAnnouncedAsAnAlert)
{
    game.start(kOneClickFromRed);
    // The listener is hooked before the win, so the alert is heard.
    const Listener listener;
    win();
    game.handleWaitingEvents();
    // Exactly one alert is raised, and it is raised by the win screen itself.
    EXPECT_EQ(Listener::windowsOf(EVENT_SYSTEM_ALERT), std::vector<HWND>{Win32Driver::winScreen()});
    const Described alert = describe(Win32Driver::winScreen());
    EXPECT_EQ(alert.name, L"A winner is you!");
    EXPECT_EQ(alert.description, L"A solved board in a burst of light");
    EXPECT_EQ(alert.role, ROLE_SYSTEM_ALERT);
    // 101 is the Play Again button's control ID on the win screen.
    EXPECT_EQ(describe(GetDlgItem(Win32Driver::winScreen(), 101)).name, L"Play Again");
}

// The side of a square icon, in pixels.
int sizeOf(HICON icon)
{
    ICONINFO info{};
    // A null icon or a failed lookup gives 0.
    if (!icon || !GetIconInfo(icon, &info))
        return 0;
    BITMAP bitmap{};
    // A monochrome icon has no colour bitmap; its mask stacks two images vertically, so only the
    // width gives the side.
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    // GetIconInfo creates both bitmaps for the caller, who must delete them.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

TEST_F(OnWin32, MainWindowShowsTheGameIconAtItsDpi)
{
    game.start(kNext);
    const UINT dpi = GetDpiForWindow(game.mainWindow());
    EXPECT_NE(GetClassLongPtrW(game.mainWindow(), GCLP_HICON), 0);
    const auto icon = [this](WPARAM which) {
        return reinterpret_cast<HICON>(SendMessageW(game.mainWindow(), WM_GETICON, which, 0));
    };
    // The small and big icons must match the system sizes for the window's DPI, for example 16 and
    // 32 pixels at 96 DPI.
    EXPECT_EQ(sizeOf(icon(ICON_SMALL)), GetSystemMetricsForDpi(SM_CXSMICON, dpi));
    EXPECT_EQ(sizeOf(icon(ICON_BIG)), GetSystemMetricsForDpi(SM_CXICON, dpi));
}

}  // namespace
