// The Win32 back end, run under Wine: the game's windows as the window system
// sees them, driven with the messages a person's input would send.

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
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
