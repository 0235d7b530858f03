// The Win32 back end, run under Wine: the game's windows as the window system
// sees them, driven with the messages a person's input would send.

#include <gtest/gtest.h>
#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <span>
#include <string>
#include <vector>

#include "board_text.h"
#include "platform/win32/main_window.h"
#include "platform/win32/win32_runtime.h"
#include "scripted_draws.h"
#include "windows/form1.h"
#include "windows/frm_splash.h"

using board::Board;
using board::Colour;
using namespace fixtures;

namespace {

std::wstring textOf(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

// The real game on the Win32 back end, its draws scripted.
struct Win32Game {
    Scripted<platform::win32::Win32Runtime> runtime{GetModuleHandleW(nullptr)};
    windows::Form1 form1{runtime};
    windows::FrmSplash frmSplash{runtime};

    void start(const Board& first)
    {
        runtime.script(first);
        runtime.start(form1, frmSplash);
    }

    HWND mainWindow() { return runtime.mainWindow().handle(); }
    // Found as any program finds it: the top-level window of its class.
    static HWND winScreen() { return FindWindowW(L"frmSplash", nullptr); }
    static bool winScreenShown() { return winScreen() && IsWindowVisible(winScreen()); }

    // Handles messages until `condition` holds, for at most five seconds.
    bool runUntil(const std::function<bool()>& condition)
    {
        for (const DWORD begin = GetTickCount(); GetTickCount() - begin < 5000; Sleep(1)) {
            runtime.processMessages();
            if (condition())
                return true;
        }
        return condition();
    }

    // Key presses, as the system sends them to the window with the keyboard focus.
    void press(std::initializer_list<WPARAM> keys)
    {
        for (const WPARAM key : keys) {
            SendMessageW(GetFocus(), WM_KEYDOWN, key, 1);
            SendMessageW(GetFocus(), WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
        }
    }

    // A left click in the middle of the panel, as the mouse sends it.
    void click(board::Panel panel)
    {
        HWND widget = GetDlgItem(mainWindow(), panel);
        SendMessageW(widget, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
        SendMessageW(widget, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    }
};

struct OnWin32 : Win32Game, testing::Test {};

TEST_F(OnWin32, ClickTogglesThePanelsSetAndAWinShowsTheWinScreenOverTheMainWindow)
{
    start(kOneClickFromRed);
    runtime.script(kNext);
    click(7);
    ASSERT_TRUE(runUntil(winScreenShown));
    EXPECT_EQ(rowsOf(form1.board()), rowsOf(kNext));
    RECT splash;
    RECT main;
    GetWindowRect(winScreen(), &splash);
    GetWindowRect(mainWindow(), &main);
    EXPECT_TRUE(EqualRect(&splash, &main));
    EXPECT_EQ(GetWindow(winScreen(), GW_OWNER), mainWindow());
}

// What assistive technology reads of a window's client area.
struct Described {
    std::wstring name;
    long role = 0;
    long state = 0;
    std::wstring defaultAction;
};

IAccessible* accessibleOf(HWND window)
{
    IAccessible* accessible = nullptr;
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               reinterpret_cast<void**>(&accessible));
    return accessible;
}

Described describe(HWND window)
{
    Described described;
    IAccessible* accessible = accessibleOf(window);
    if (!accessible)
        return described;
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (SUCCEEDED(accessible->get_accName(self, &text)) && text)
        described.name = text;
    SysFreeString(text);
    text = nullptr;
    if (SUCCEEDED(accessible->get_accDefaultAction(self, &text)) && text)
        described.defaultAction = text;
    SysFreeString(text);
    VARIANT value;
    if (SUCCEEDED(accessible->get_accRole(self, &value)) && value.vt == VT_I4)
        described.role = value.lVal;
    if (SUCCEEDED(accessible->get_accState(self, &value)) && value.vt == VT_I4)
        described.state = value.lVal;
    accessible->Release();
    return described;
}

// The events assistive technology hears while it lives, as "event window".
std::vector<std::pair<DWORD, HWND>> heard;

void CALLBACK hear(HWINEVENTHOOK /*hook*/, DWORD event, HWND window, LONG object, LONG child, DWORD /*thread*/,
                   DWORD /*time*/)
{
    if (object == OBJID_CLIENT && child == CHILDID_SELF)
        heard.emplace_back(event, window);
}

struct Listener {
    HWINEVENTHOOK hook;
    Listener() : hook(SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, hear, 0, 0, WINEVENT_OUTOFCONTEXT))
    {
        heard.clear();
    }
    ~Listener() { UnhookWinEvent(hook); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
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
    start(kOneClickFromRed);
    runtime.script(kNext);
    ASSERT_EQ(GetFocus(), mainWindow());
    const Listener listener;
    press({VK_DOWN, VK_RIGHT, VK_RIGHT});
    runtime.processMessages();
    EXPECT_EQ(rowsOf(form1.board()), rowsOf(kOneClickFromRed)) << "arrows only move the cursor";
    EXPECT_EQ(Listener::windowsOf(EVENT_OBJECT_FOCUS).back(), GetDlgItem(mainWindow(), 7));
    press({VK_SPACE});
    ASSERT_TRUE(runUntil(winScreenShown));
    EXPECT_EQ(rowsOf(form1.board()), rowsOf(kNext));

    // Play Again has the focus; Space presses it. (Wine shows focus rings from the
    // start, so whether the ring shows cannot be told apart here.)
    HWND playAgain = GetDlgItem(winScreen(), 101);
    EXPECT_EQ(GetFocus(), playAgain);
    PostMessageW(playAgain, WM_KEYDOWN, VK_SPACE, 1);
    PostMessageW(playAgain, WM_KEYUP, VK_SPACE, 1 | (1u << 30) | (1u << 31));
    ASSERT_TRUE(runUntil([] { return winScreen() == nullptr; }));
    EXPECT_EQ(GetFocus(), mainWindow());
    EXPECT_EQ(form1.cursor().panel(), 7) << "the cursor stays where the game was won";
}

struct PanelCase {
    const char* name;
    board::Panel panel;
    const wchar_t* accessibleName;
};

class PanelsToAssistiveTechnology : public Win32Game, public testing::TestWithParam<PanelCase> {};

// Each panel is a check box named by its place, checked when red; its default
// action clicks it, and every panel that click toggles is announced.
TEST_P(PanelsToAssistiveTechnology, AreCheckBoxesWhoseActionClicks)
{
    const PanelCase& tested = GetParam();
    start(kNext);
    HWND panel = GetDlgItem(mainWindow(), tested.panel);
    const Described before = describe(panel);
    EXPECT_EQ(before.name, tested.accessibleName);
    EXPECT_EQ(before.role, ROLE_SYSTEM_CHECKBUTTON);
    EXPECT_EQ((before.state & STATE_SYSTEM_CHECKED) != 0, kNext.colour(tested.panel) == Colour::Red);
    EXPECT_EQ((before.state & STATE_SYSTEM_FOCUSED) != 0, tested.panel == 1) << "the cursor starts at the top left";
    EXPECT_EQ(before.defaultAction, L"Toggle");

    const Listener listener;
    IAccessible* accessible = accessibleOf(panel);
    ASSERT_TRUE(accessible);
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    EXPECT_EQ(accessible->accDoDefaultAction(self), S_OK);
    accessible->Release();
    Board clicked = kNext;
    clicked.click(tested.panel);
    EXPECT_EQ(rowsOf(form1.board()), rowsOf(clicked));
    EXPECT_NE(describe(panel).state & STATE_SYSTEM_CHECKED, before.state & STATE_SYSTEM_CHECKED);
    runtime.processMessages();
    const std::span<const board::Panel> set = board::toggleSet(tested.panel);
    std::vector<HWND> toggled(set.size());
    std::ranges::transform(set, toggled.begin(), [this](board::Panel each) { return GetDlgItem(mainWindow(), each); });
    EXPECT_EQ(Listener::windowsOf(EVENT_OBJECT_STATECHANGE), toggled);
}

INSTANTIATE_TEST_SUITE_P(Accessibility, PanelsToAssistiveTechnology,
                         testing::Values(PanelCase{"TopLeft", 1, L"Row 1, column 1"},
                                         PanelCase{"Middle", 7, L"Row 2, column 3"},
                                         PanelCase{"FifthColumn", 22, L"Row 2, column 5"},
                                         PanelCase{"BottomRight", 25, L"Row 5, column 5"}),
                         [](const testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

TEST_F(OnWin32, WinScreenIsAnnouncedAsAnAlert)
{
    start(kOneClickFromRed);
    runtime.script(kNext);
    const Listener listener;
    click(7);
    ASSERT_TRUE(runUntil(winScreenShown));
    runtime.processMessages();
    EXPECT_EQ(Listener::windowsOf(EVENT_SYSTEM_ALERT), std::vector<HWND>{winScreen()});
    const Described alert = describe(winScreen());
    EXPECT_EQ(alert.name, L"A winner is you!");
    EXPECT_EQ(alert.role, ROLE_SYSTEM_ALERT);
    EXPECT_EQ(describe(GetDlgItem(winScreen(), 101)).name, L"Play Again");
}

// The side of a square icon, in pixels.
int sizeOf(HICON icon)
{
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info))
        return 0;
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

TEST_F(OnWin32, MainWindowShowsTheGameIconAtItsDpi)
{
    start(kNext);
    const UINT dpi = GetDpiForWindow(mainWindow());
    EXPECT_NE(GetClassLongPtrW(mainWindow(), GCLP_HICON), 0);
    const auto icon = [this](WPARAM which) {
        return reinterpret_cast<HICON>(SendMessageW(mainWindow(), WM_GETICON, which, 0));
    };
    EXPECT_EQ(sizeOf(icon(ICON_SMALL)), GetSystemMetricsForDpi(SM_CXSMICON, dpi));
    EXPECT_EQ(sizeOf(icon(ICON_BIG)), GetSystemMetricsForDpi(SM_CXICON, dpi));
}

TEST_F(OnWin32, ClosingTheWinScreenHidesItUntilTheNextWin)
{
    start(kOneClickFromRed);
    runtime.script(kNext);
    click(7);
    ASSERT_TRUE(runUntil(winScreenShown));
    // Alt+F4 on the win screen, as the system sends it.
    PostMessageW(winScreen(), WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(runUntil([] { return !winScreenShown(); }));
    EXPECT_TRUE(IsWindowVisible(mainWindow()));

    SetWindowPos(mainWindow(), nullptr, 60, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    runtime.script(uniformBoard(Colour::Red));
    runtime.script(kNext);
    form1.mnuNew_Click();
    ASSERT_TRUE(runUntil(winScreenShown)) << "no win screen after it was closed once";
    RECT splash;
    RECT main;
    GetWindowRect(winScreen(), &splash);
    GetWindowRect(mainWindow(), &main);
    EXPECT_TRUE(EqualRect(&splash, &main));
}

TEST_F(OnWin32, PlayAgainDestroysTheWinScreen)
{
    start(kOneClickFromRed);
    runtime.script(kNext);
    click(7);
    ASSERT_TRUE(runUntil(winScreenShown));
    SendMessageW(winScreen(), WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), 0);
    ASSERT_TRUE(runUntil([] { return winScreen() == nullptr; }));
    EXPECT_EQ(rowsOf(form1.board()), rowsOf(kNext));
}

TEST_F(OnWin32, EnablingTheRunningTimerKeepsItsRhythm)
{
    start(kNext);
    runtime.script(uniformBoard(Colour::Red));
    runtime.script(kNext);
    form1.mnuNew_Click();
    // Enabled again and again, faster than it ticks: were each enable to start the
    // period over, the tick that finds the win would never come.
    EXPECT_TRUE(runUntil([this] {
        runtime.setTimerEnabled(true);
        return winScreenShown();
    }));
}

// The title of the message box that opens next, once it is closed again.
std::wstring boxTitle;

void CALLBACK closeMessageBox(HWND /*window*/, UINT /*message*/, UINT_PTR timer, DWORD /*time*/)
{
    HWND box = FindWindowW(L"#32770", nullptr);
    if (!box)
        return;
    boxTitle = textOf(box);
    KillTimer(nullptr, timer);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

// What choosing menu command `id` does, in a game of its own.
std::wstring effectOfCommand(UINT id)
{
    Win32Game game;
    game.start(kNext);
    game.runtime.script(uniformBoard(Colour::ButtonFace));
    boxTitle.clear();
    SetTimer(nullptr, 0, 20, closeMessageBox);
    // As a click on the item sends it; a box runs its own loop until it is closed.
    SendMessageW(game.mainWindow(), WM_COMMAND, id, 0);
    std::wstring effect = L"nothing";
    if (!boxTitle.empty())
        effect = L"box " + boxTitle;
    else if (!IsWindow(game.mainWindow()))
        effect = L"ended";
    else if (game.form1.board().isAll(Colour::ButtonFace))
        effect = L"dealt";
    // Takes the program's end (WM_QUIT) out of the queue, where it would close the next box.
    game.runtime.processMessages();
    return effect;
}

TEST_F(OnWin32, MenuBarHasTheItemsOfTheTableAndEachRunsItsHandler)
{
    start(kNext);
    std::vector<std::wstring> shown;
    HMENU bar = GetMenu(mainWindow());
    ASSERT_TRUE(bar);
    for (int menu = 0; menu < GetMenuItemCount(bar); ++menu) {
        wchar_t caption[64] = {};
        GetMenuStringW(bar, static_cast<UINT>(menu), caption, 64, MF_BYPOSITION);
        std::wstring line = std::wstring(caption) + L":";
        HMENU popup = GetSubMenu(bar, menu);
        for (int item = 0; item < GetMenuItemCount(popup); ++item) {
            if (GetMenuState(popup, static_cast<UINT>(item), MF_BYPOSITION) & MF_SEPARATOR) {
                line += L" -";
                continue;
            }
            GetMenuStringW(popup, static_cast<UINT>(item), caption, 64, MF_BYPOSITION);
            line += L" " + std::wstring(caption) + L"=" + effectOfCommand(GetMenuItemID(popup, item));
        }
        shown.push_back(line);
    }
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"File: New Game=dealt - Quit=ended",
                                                L"Help: Instructions=box Instructions - About=box About"}));
}

}  // namespace
