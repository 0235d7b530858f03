#include "platform/win32/win32_runtime.h"

#include <dwmapi.h>
#include <objbase.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/win32/text.h"
#include "platform/win32/splash_picture.h"
#include "windows/form1.h"
#include "windows/form1_menus.h"
#include "windows/frm_splash.h"

namespace platform::win32 {
namespace {

constexpr UINT_PTR kTimer1 = 1;
constexpr int kCommand1Id = 101;  // clear of IDOK and IDCANCEL, so Return and Escape do nothing
constexpr int kCommand2Id = 102;
constexpr int kFirstMenuId = 1000;
// A fixed window: no sizing border, no maximize box.
constexpr DWORD kForm1Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// Menu command ids, in the order of the menu table, to their handlers.
std::vector<void (windows::Form1::*)()> menuHandlers()
{
    std::vector<void (windows::Form1::*)()> handlers;
    for (const windows::Menu& menu : windows::kForm1MenuBar)
        std::ranges::transform(menu.items, std::back_inserter(handlers), &windows::MenuItem::click);
    return handlers;
}

Win32Runtime* runtimeOf(HWND window)
{
    return reinterpret_cast<Win32Runtime*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Keeps the runtime a window was created with, so that its procedure can find it.
void rememberRuntime(HWND window, LPARAM createParameters)
{
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(createParameters);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
}

RECT toRect(TwipsRect frame, int (*pixels)(int, UINT), UINT dpi)
{
    return {pixels(frame.left, dpi), pixels(frame.top, dpi), pixels(frame.left + frame.width, dpi),
            pixels(frame.top + frame.height, dpi)};
}

int twipsToPixels(int twips, UINT dpi)
{
    return MulDiv(twips, static_cast<int>(dpi), 1440);
}

int pixelsToTwips(int pixels, UINT dpi)
{
    return MulDiv(pixels, 1440, static_cast<int>(dpi));
}

}  // namespace

Win32Runtime::Win32Runtime(HINSTANCE instance)
    : instance_(instance), splashPicture_(std::make_unique<SplashPicture>(instance))
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    registerClasses();
}

Win32Runtime::~Win32Runtime()
{
    splashPicture_.reset();
    if (font_)
        DeleteObject(font_);
    CoUninitialize();
}

void Win32Runtime::registerClasses()
{
    WNDCLASSEXW form1{};
    form1.cbSize = sizeof(form1);
    form1.lpfnWndProc = form1Procedure;
    form1.hInstance = instance_;
    form1.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form1.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    form1.lpszClassName = L"Form1";
    RegisterClassExW(&form1);

    WNDCLASSEXW panel = form1;
    panel.lpfnWndProc = panelProcedure;
    panel.hbrBackground = nullptr;  // painted whole in WM_PAINT
    panel.lpszClassName = L"PanelflipPanel";
    RegisterClassExW(&panel);

    WNDCLASSEXW splash = form1;
    splash.lpfnWndProc = splashProcedure;
    splash.lpszClassName = L"frmSplash";
    RegisterClassExW(&splash);
}

int Win32Runtime::run(windows::Form1& form1, windows::FrmSplash& frmSplash, int showCommand)
{
    form1_ = &form1;
    frmSplash_ = &frmSplash;
    createForm1();
    form1.Form_Load();
    ShowWindow(form1Window_, showCommand);
    UpdateWindow(form1Window_);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab and the arrow keys move between the win screen's buttons.
        if (splashWindow_ && IsDialogMessageW(splashWindow_, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

UINT Win32Runtime::dpi() const
{
    return form1Window_ ? GetDpiForWindow(form1Window_) : GetDpiForSystem();
}

int Win32Runtime::pixels(int twips) const
{
    return twipsToPixels(twips, dpi());
}

void Win32Runtime::createForm1()
{
    HMENU bar = CreateMenu();
    int id = kFirstMenuId;
    for (const windows::Menu& menu : windows::kForm1MenuBar) {
        HMENU popup = CreatePopupMenu();
        for (const windows::MenuItem& item : menu.items) {
            if (item.isSeparator())
                AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
            else
                AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(id), wide(item.caption).c_str());
            ++id;
        }
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), wide(menu.caption).c_str());
    }

    form1Window_ = CreateWindowExW(0, L"Form1", wide(windows::kForm1Caption).c_str(), kForm1Style, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, bar, instance_, this);
    for (const board::Panel panel : board::kPanels)
        panels_[static_cast<std::size_t>(panel - 1)] =
            CreateWindowExW(0, L"PanelflipPanel", (L"Picture" + std::to_wstring(panel)).c_str(),
                            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, form1Window_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(panel)), instance_, this);
    layoutForm1();
}

void Win32Runtime::layoutForm1()
{
    // Sized at the window's own DPI: the client area is exactly the panel grid.
    RECT outer{0, 0, pixels(windows::kForm1ClientWidth), pixels(windows::kForm1ClientHeight)};
    AdjustWindowRectExForDpi(&outer, kForm1Style, TRUE, 0, dpi());
    SetWindowPos(form1Window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const board::Panel panel : board::kPanels) {
        const TwipsRect place = windows::panelRect(panel);
        SetWindowPos(panels_[static_cast<std::size_t>(panel - 1)], nullptr, pixels(place.left), pixels(place.top),
                     pixels(place.width), pixels(place.height), SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Win32Runtime::createSplash()
{
    splashWindow_ = CreateWindowExW(0, L"frmSplash", L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0,
                                    pixels(windows::kSplashClientWidth), pixels(windows::kSplashClientHeight),
                                    form1Window_, nullptr, instance_, this);
    if (!font_) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof(metrics);
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi());
        font_ = CreateFontIndirectW(&metrics.lfMessageFont);
    }
    const auto child = [this](const wchar_t* kind, std::string_view text, DWORD style, TwipsRect place, int id) {
        HWND control = CreateWindowExW(0, kind, wide(text).c_str(), WS_CHILD | WS_VISIBLE | style, pixels(place.left),
                                       pixels(place.top), pixels(place.width), pixels(place.height), splashWindow_,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    };
    // Created in tab order: the words, then Play Again, then Quit.
    child(L"STATIC", windows::kLabel1Caption, SS_CENTER, windows::kLabel1Rect, 0);
    child(L"BUTTON", windows::kCommand1Caption, BS_PUSHBUTTON | WS_TABSTOP, windows::kCommand1Rect, kCommand1Id);
    child(L"BUTTON", windows::kCommand2Caption, BS_PUSHBUTTON | WS_TABSTOP, windows::kCommand2Rect, kCommand2Id);
}

void Win32Runtime::repaintPanel(board::Panel panel)
{
    InvalidateRect(panels_[static_cast<std::size_t>(panel - 1)], nullptr, FALSE);
}

void Win32Runtime::messageBox(std::string_view text, std::string_view title)
{
    // No icon flag: the box shows none. Timer1 keeps ticking in the box's own loop.
    MessageBoxW(form1Window_, withLineBreaks(text).c_str(), wide(title).c_str(), MB_OK | MB_APPLMODAL);
}

void Win32Runtime::setTimerEnabled(bool enabled)
{
    if (enabled)
        SetTimer(form1Window_, kTimer1, 1, nullptr);
    else
        KillTimer(form1Window_, kTimer1);
}

void Win32Runtime::load(Form form)
{
    window(form);
}

void Win32Runtime::unload(Form form)
{
    if (form == Form::Form1) {
        endProgram();
        return;
    }
    if (splashWindow_) {
        HWND splash = splashWindow_;
        splashWindow_ = nullptr;
        DestroyWindow(splash);
    }
}

TwipsRect Win32Runtime::frame(Form form)
{
    // The frame as drawn: the window rectangle less the invisible borders that
    // the desktop window manager adds around it, where there is one.
    RECT outer;
    if (FAILED(DwmGetWindowAttribute(window(form), DWMWA_EXTENDED_FRAME_BOUNDS, &outer, sizeof(outer))))
        GetWindowRect(window(form), &outer);
    const UINT windowDpi = dpi();
    return {pixelsToTwips(outer.left, windowDpi), pixelsToTwips(outer.top, windowDpi),
            pixelsToTwips(outer.right - outer.left, windowDpi), pixelsToTwips(outer.bottom - outer.top, windowDpi)};
}

void Win32Runtime::setFrame(Form form, TwipsRect frame)
{
    const RECT outer = toRect(frame, twipsToPixels, dpi());
    SetWindowPos(window(form), nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Runtime::setEnabled(Form form, bool enabled)
{
    EnableWindow(window(form), enabled ? TRUE : FALSE);
}

void Win32Runtime::show(Form form)
{
    HWND target = window(form);
    ShowWindow(target, SW_SHOW);
    SetWindowPos(target, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(target);
    if (target == splashWindow_)
        SetFocus(GetDlgItem(target, kCommand1Id));
}

void Win32Runtime::setFocus(Form form)
{
    HWND target = window(form);
    SetForegroundWindow(target);
    SetFocus(target);
}

void Win32Runtime::endProgram()
{
    if (!form1Window_)
        return;
    KillTimer(form1Window_, kTimer1);
    if (splashWindow_)
        unload(Form::frmSplash);
    HWND main = form1Window_;
    form1Window_ = nullptr;
    DestroyWindow(main);
    PostQuitMessage(0);
}

HWND Win32Runtime::window(Form form)
{
    if (form == Form::Form1)
        return form1Window_;
    if (!splashWindow_)
        createSplash();
    return splashWindow_;
}

LRESULT CALLBACK Win32Runtime::form1Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        rememberRuntime(window, lParam);
    Win32Runtime* runtime = runtimeOf(window);
    if (!runtime || !runtime->form1Window_)
        return DefWindowProcW(window, message, wParam, lParam);
    return runtime->form1Message(message, wParam, lParam);
}

LRESULT Win32Runtime::form1Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam == kTimer1)
            form1_->Timer1_Timer();
        return 0;
    case WM_COMMAND: {
        static const std::vector<void (windows::Form1::*)()> handlers = menuHandlers();
        const auto index = static_cast<std::size_t>(LOWORD(wParam) - kFirstMenuId);
        if (HIWORD(wParam) == 0 && index < handlers.size() && handlers[index])
            (form1_->*handlers[index])();
        return 0;
    }
    case WM_CLOSE:
        // Closing the main window ends the game, win screen and all.
        endProgram();
        return 0;
    case WM_DPICHANGED: {
        // Moved to a screen of another DPI: the same twips, in that screen's pixels.
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(form1Window_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        layoutForm1();
        return 0;
    }
    default:
        return DefWindowProcW(form1Window_, message, wParam, lParam);
    }
}

LRESULT CALLBACK Win32Runtime::panelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        rememberRuntime(window, lParam);
    Win32Runtime* runtime = runtimeOf(window);
    if (!runtime)
        return DefWindowProcW(window, message, wParam, lParam);
    return runtime->panelMessage(window, message, wParam, lParam);
}

LRESULT Win32Runtime::panelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paintPanel(panel);
        return 0;
    // A click is a press and a release on the same panel.
    case WM_LBUTTONDOWN:
        pressedPanel_ = panel;
        SetCapture(panel);
        return 0;
    case WM_LBUTTONUP: {
        const bool click = pressedPanel_ == panel;
        pressedPanel_ = nullptr;
        ReleaseCapture();
        RECT client;
        GetClientRect(panel, &client);
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (click && PtInRect(&client, at))
            form1_->Picture_Click(static_cast<board::Panel>(GetDlgCtrlID(panel)));
        return 0;
    }
    default:
        return DefWindowProcW(panel, message, wParam, lParam);
    }
}

void Win32Runtime::paintPanel(HWND panel)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(panel, &paint);
    RECT client;
    GetClientRect(panel, &client);
    const auto word = static_cast<std::uint32_t>(form1_->board().colour(static_cast<board::Panel>(GetDlgCtrlID(panel))));
    // The top bit marks a system colour, looked up now so that it follows the desktop's scheme.
    if (word & 0x80000000u) {
        FillRect(dc, &client, GetSysColorBrush(static_cast<int>(word & 0xFF)));
    } else {
        HBRUSH brush = CreateSolidBrush(word);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
    }
    FrameRect(dc, &client, GetSysColorBrush(COLOR_BTNSHADOW));
    EndPaint(panel, &paint);
}

LRESULT CALLBACK Win32Runtime::splashProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        rememberRuntime(window, lParam);
    Win32Runtime* runtime = runtimeOf(window);
    if (!runtime || window != runtime->splashWindow_)
        return DefWindowProcW(window, message, wParam, lParam);
    return runtime->splashMessage(message, wParam, lParam);
}

LRESULT Win32Runtime::splashMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paintSplash();
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kCommand1Id)
            frmSplash_->Command1_Click();
        else if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kCommand2Id)
            frmSplash_->Command2_Click();
        return 0;
    default:
        return DefWindowProcW(splashWindow_, message, wParam, lParam);
    }
}

void Win32Runtime::paintSplash()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(splashWindow_, &paint);
    RECT client;
    GetClientRect(splashWindow_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const RECT image = toRect(windows::kImage1Rect, twipsToPixels, dpi());
    const int width = image.right - image.left;
    const int height = image.bottom - image.top;
    if (HBITMAP picture = splashPicture_->stretchedTo(width, height)) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(memory, picture);
        // Wider than the window: the right edge falls outside and is clipped.
        BitBlt(dc, image.left, image.top, width, height, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    EndPaint(splashWindow_, &paint);
}

}  // namespace platform::win32
