#pragma once

// The runtime contract's driver for the Win32 back end, run under Wine: the real
// game, driven with the messages a person's input would send, and what assistive
// technology reads of its windows.

#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contract/patience.h"
#include "contract/readings.h"
#include "platform/twips.h"
#include "platform/win32/main_window.h"
#include "platform/win32/splash_window.h"
#include "platform/win32/win32_runtime.h"
#include "scripted_draws.h"
#include "windows/control_names.h"
#include "windows/form1.h"
#include "windows/frm_splash.h"

namespace fixtures {

using platform::PixelRect;

inline std::wstring textOf(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

// Our texts are ASCII.
inline std::string narrow(const std::wstring& wide)
{
    return {wide.begin(), wide.end()};
}

// The text of a message box, its line breaks as '\n': that of its one static control with words.
inline std::string messageBoxText(HWND box)
{
    std::string text;
    for (HWND child = FindWindowExW(box, nullptr, L"STATIC", nullptr); child && text.empty();
         child = FindWindowExW(box, child, L"STATIC", nullptr))
        text = narrow(textOf(child));
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

// What a test does while a message box shows; the box's own loop runs it.
inline std::function<void(HWND)> whileBoxShows;

inline void CALLBACK lookForMessageBox(HWND /*window*/, UINT /*message*/, UINT_PTR timer, DWORD /*time*/)
{
    HWND box = FindWindowW(L"#32770", nullptr);
    if (!box)
        return;
    KillTimer(nullptr, timer);
    std::exchange(whileBoxShows, nullptr)(box);
}

// What assistive technology reads of a window's client area.
struct Described {
    std::wstring name;
    std::wstring description;
    long role = 0;
    long state = 0;
    std::wstring defaultAction;
};

inline IAccessible* accessibleOf(HWND window)
{
    IAccessible* accessible = nullptr;
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               reinterpret_cast<void**>(&accessible));
    return accessible;
}

inline Described describe(HWND window)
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
    if (SUCCEEDED(accessible->get_accDescription(self, &text)) && text)
        described.description = text;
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

// The real game on the Win32 back end, its draws scripted, driven with the
// messages a person's input would send.
class Win32Driver {
public:
    Win32Driver() : game_(std::in_place) {}
    Win32Driver(const Win32Driver&) = delete;
    Win32Driver& operator=(const Win32Driver&) = delete;

    // Every window the game opened goes with it.
    ~Win32Driver()
    {
        HWND splash = winScreen();
        game_.reset();
        EXPECT_FALSE(main_ && IsWindow(main_)) << "the main window was left open";
        EXPECT_FALSE(splash && IsWindow(splash)) << "the win screen was left open";
    }

    void start(const board::Board& first)
    {
        runtime().script(first);
        runtime().start(game_->form1, game_->frmSplash);
        main_ = runtime().mainWindow().handle();
    }
    void script(const board::Board& next) { runtime().script(next); }
    windows::Form1& form1() { return game_->form1; }
    Scripted<platform::win32::Win32Runtime>& runtime() { return game_->runtime; }
    int dpi() { return static_cast<int>(GetDpiForWindow(mainWindow())); }
    HWND mainWindow() { return main_; }
    // Found as any program finds it: the top-level window of its class.
    static HWND winScreen() { return FindWindowW(platform::win32::SplashWindow::kClassName.c_str(), nullptr); }

    // A left click in the middle of the panel, as the mouse sends it.
    void click(board::Panel panel)
    {
        // The system sends no mouse input to a disabled window, as the main window is under a box.
        if (!IsWindowEnabled(mainWindow()))
            return;
        HWND widget = GetDlgItem(mainWindow(), panel);
        RECT client;
        GetClientRect(widget, &client);
        const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
        SendMessageW(widget, WM_LBUTTONDOWN, MK_LBUTTON, middle);
        SendMessageW(widget, WM_LBUTTONUP, 0, middle);
    }
    // A key as the system sends it to the window with the keyboard focus, with the
    // modifiers held in the keyboard's state; with Alt it is a system key.
    void press(windows::KeyPress key)
    {
        BYTE state[256] = {};
        GetKeyboardState(state);
        BYTE held[256];
        std::copy(std::begin(state), std::end(state), std::begin(held));
        held[VK_CONTROL] = key.control ? 0x80 : 0;
        held[VK_MENU] = key.alt ? 0x80 : 0;
        held[VK_LWIN] = key.logo ? 0x80 : 0;
        SetKeyboardState(held);
        const LPARAM flags = 1 | (key.repeat ? 1 << 30 : 0) | (key.alt ? 1 << 29 : 0);
        HWND focus = GetFocus() ? GetFocus() : mainWindow();
        SendMessageW(focus, key.alt ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey(key.key), flags);
        SendMessageW(focus, key.alt ? WM_SYSKEYUP : WM_KEYUP, virtualKey(key.key), flags | (1u << 30) | (1u << 31));
        SetKeyboardState(state);
    }
    // The main window itself is the grid's one focus stop: there is nowhere else in it to be.
    void moveFocusOutOfTheGrid() {}
    void chooseMenuItem(std::string_view caption)
    {
        HMENU bar = GetMenu(mainWindow());
        for (int menu = 0; menu < GetMenuItemCount(bar); ++menu) {
            HMENU popup = GetSubMenu(bar, menu);
            for (int item = 0; item < GetMenuItemCount(popup); ++item) {
                wchar_t text[64] = {};
                GetMenuStringW(popup, static_cast<UINT>(item), text, 64, MF_BYPOSITION);
                if (std::wstring(text) == std::wstring(caption.begin(), caption.end()))
                    SendMessageW(mainWindow(), WM_COMMAND, GetMenuItemID(popup, item), 0);
            }
        }
    }

    std::vector<std::string> menuBar()
    {
        std::vector<std::string> shown;
        HMENU bar = GetMenu(mainWindow());
        for (int menu = 0; menu < GetMenuItemCount(bar); ++menu) {
            wchar_t caption[64] = {};
            GetMenuStringW(bar, static_cast<UINT>(menu), caption, 64, MF_BYPOSITION);
            std::string line = narrow(caption) + ":";
            HMENU popup = GetSubMenu(bar, menu);
            for (int item = 0; item < GetMenuItemCount(popup); ++item) {
                GetMenuStringW(popup, static_cast<UINT>(item), caption, 64, MF_BYPOSITION);
                const bool separator = GetMenuState(popup, static_cast<UINT>(item), MF_BYPOSITION) & MF_SEPARATOR;
                line.append(" ").append(separator ? std::string("-") : narrow(caption));
            }
            shown.push_back(line);
        }
        return shown;
    }
    // The box runs its own message loop until it is closed: `meanwhile` runs in that loop.
    void duringMessageBox(const std::function<void()>& open,
                          const std::function<void(const MessageBoxReading&)>& meanwhile)
    {
        bool shown = false;
        whileBoxShows = [&](HWND box) {
            shown = true;
            meanwhile({narrow(textOf(box)), messageBoxText(box)});
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        };
        const UINT_PTR timer = SetTimer(nullptr, 0, 10, lookForMessageBox);
        open();
        KillTimer(nullptr, timer);
        whileBoxShows = nullptr;
        EXPECT_TRUE(shown) << "no message box";
    }

    // Handles messages until `condition` holds, for `milliseconds` at most.
    bool runUntil(const std::function<bool()>& condition, int milliseconds = kPatience)
    {
        for (const DWORD begin = GetTickCount(); GetTickCount() - begin < static_cast<DWORD>(milliseconds); Sleep(1)) {
            runtime().processMessages();
            if (condition())
                return true;
        }
        return condition();
    }
    void handleWaitingEvents() { runtime().processMessages(); }
    int runUntilProgramEnds(const std::function<void()>& act, int milliseconds)
    {
        quitStatus_.reset();
        act();
        if (quitStatus_)
            return *quitStatus_;
        for (const DWORD begin = GetTickCount(); GetTickCount() - begin < static_cast<DWORD>(milliseconds); Sleep(1)) {
            if (const std::optional<int> status = runtime().processMessages())
                return *status;
        }
        return -1;
    }

    void moveMainWindow(int left, int top)
    {
        SetWindowPos(mainWindow(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    PixelRect mainFrame() { return frameOf(mainWindow()); }
    PixelRect winScreenFrame() { return frameOf(winScreen()); }
    PixelRect panelPlace(board::Panel panel) { return placeIn(mainWindow(), GetDlgItem(mainWindow(), panel)); }
    PixelRect winScreenChild(std::string_view name)
    {
        HWND child = name == windows::kLabel1Name ? FindWindowExW(winScreen(), nullptr, L"STATIC", nullptr)
                                                  : GetDlgItem(winScreen(), name == windows::kCommand1Name ? 101 : 102);
        return placeIn(winScreen(), child);
    }

    bool mainWindowShown() { return IsWindow(main_) && IsWindowVisible(main_); }
    bool winScreenLoaded() { return winScreen() != nullptr; }
    bool winScreenShown() { return winScreen() && IsWindowVisible(winScreen()); }
    bool winScreenIsAWindow() { return true; }
    // Alt+F4, or a click on the close button, as the system sends it.
    void closeWinScreenThroughWindowSystem() { PostMessageW(winScreen(), WM_SYSCOMMAND, SC_CLOSE, 0); }
    void closeMainWindowThroughWindowSystem() { PostMessageW(mainWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); }
    // Posted, so that the win screen's dialog navigation sees it as it sees a real
    // key, and handled with Shift held for Shift+Tab.
    void pressOnWinScreen(WinScreenKey key)
    {
        BYTE state[256] = {};
        GetKeyboardState(state);
        BYTE held[256];
        std::copy(std::begin(state), std::end(state), std::begin(held));
        held[VK_SHIFT] = key == WinScreenKey::ShiftTab ? 0x80 : 0;
        SetKeyboardState(held);
        PostMessageW(GetFocus(), WM_KEYDOWN, virtualKey(key), keyFlags(key));
        PostMessageW(GetFocus(), WM_KEYUP, virtualKey(key), keyFlags(key) | (1u << 30) | (1u << 31));
        pumpKeys();
        SetKeyboardState(state);
    }
    // Through the message queue to the window with the keyboard, as the system
    // sends them; bit 30 says the key was down already.
    void keyDown(WinScreenKey key, bool repeat)
    {
        PostMessageW(GetFocus(), WM_KEYDOWN, virtualKey(key), keyFlags(key) | (repeat ? 1u << 30 : 0));
        pumpKeys();
    }
    void keyUp(WinScreenKey key)
    {
        PostMessageW(GetFocus(), WM_KEYUP, virtualKey(key), keyFlags(key) | (1u << 30) | (1u << 31));
        pumpKeys();
    }
    void clickWinScreenButton(std::string_view name)
    {
        SendMessageW(GetDlgItem(winScreen(), name == windows::kCommand1Name ? 101 : 102), BM_CLICK, 0, 0);
    }
    std::string winScreenFocus()
    {
        const HWND focus = GetFocus();
        return focus == GetDlgItem(winScreen(), 101)   ? std::string(windows::kCommand1Name)
               : focus == GetDlgItem(winScreen(), 102) ? std::string(windows::kCommand2Name)
                                                       : std::string();
    }
    bool gridHasFocus() { return GetFocus() == mainWindow(); }
    PanelReading readPanel(board::Panel panel);

private:
    struct Game {
        Scripted<platform::win32::Win32Runtime> runtime{GetModuleHandleW(nullptr)};
        windows::Form1 form1{runtime};
        windows::FrmSplash frmSplash{runtime};
    };

    // Handles the keys just sent; the program's end among what they bring is kept
    // for runUntilProgramEnds, which would not see it again.
    void pumpKeys()
    {
        if (const std::optional<int> status = runtime().processMessages())
            quitStatus_ = status;
    }
    static WPARAM virtualKey(WinScreenKey key)
    {
        switch (key) {
        case WinScreenKey::Space: return VK_SPACE;
        case WinScreenKey::Return:
        case WinScreenKey::KeypadEnter: return VK_RETURN;
        case WinScreenKey::Escape: return VK_ESCAPE;
        case WinScreenKey::Tab:
        case WinScreenKey::ShiftTab: return VK_TAB;
        }
        return 0;
    }
    // One press; bit 24 marks the keypad's Enter, an extended key.
    static LPARAM keyFlags(WinScreenKey key) { return key == WinScreenKey::KeypadEnter ? 1 | (1 << 24) : 1; }
    static WPARAM virtualKey(windows::KeyPress::Key key)
    {
        using Key = windows::KeyPress::Key;
        switch (key) {
        case Key::Left: return VK_LEFT;
        case Key::Right: return VK_RIGHT;
        case Key::Up: return VK_UP;
        case Key::Down: return VK_DOWN;
        case Key::Tab: return VK_TAB;
        case Key::Space: return VK_SPACE;
        case Key::Return: return VK_RETURN;
        case Key::Other: return 'A';
        }
        return 0;
    }
    static PixelRect frameOf(HWND window)
    {
        RECT rect;
        GetWindowRect(window, &rect);
        return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    }
    // Where `child` sits in `window`'s client area.
    static PixelRect placeIn(HWND window, HWND child)
    {
        RECT rect;
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
        return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    }

    std::optional<Game> game_;
    HWND main_ = nullptr;
    std::optional<int> quitStatus_;
};

inline PanelReading Win32Driver::readPanel(board::Panel panel)
{
    const Described read = describe(GetDlgItem(mainWindow(), panel));
    return {std::string(read.name.begin(), read.name.end()), (read.state & STATE_SYSTEM_CHECKED) != 0,
            (read.state & STATE_SYSTEM_FOCUSED) != 0};
}

}  // namespace fixtures
