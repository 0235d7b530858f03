#include "platform/win32/win32_runtime.h"

#include <dwmapi.h>
#include <objbase.h>

#include "platform/win32/accessibility.h"
#include "platform/win32/convert.h"
#include "platform/win32/main_window.h"
#include "platform/win32/splash_window.h"
#include "windows/form1.h"

namespace platform::win32 {

Win32Runtime::Win32Runtime(HINSTANCE instance) : instance_(instance)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Window::registerClass(instance, MainWindow::kClassName.c_str(), GetSysColorBrush(COLOR_BTNFACE),
                          LoadIconW(instance, MAKEINTRESOURCEW(MainWindow::kIconId)));
    Window::registerClass(instance, PanelWidget::kClassName, nullptr);
    Window::registerClass(instance, SplashWindow::kClassName.c_str(), nullptr);
}

Win32Runtime::~Win32Runtime()
{
    splash_.reset();
    mainWindow_.reset();
    CoUninitialize();
}

void Win32Runtime::start(windows::Form1& form1, windows::FrmSplash& frmSplash, int showCommand)
{
    frmSplash_ = &frmSplash;
    mainWindow_ = std::make_unique<MainWindow>(
        form1, [this] { endProgram(); }, instance_);
    form1.Form_Load();
    ShowWindow(mainWindow_->handle(), showCommand);
    UpdateWindow(mainWindow_->handle());
}

int Win32Runtime::exec()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        dispatch(message);
    return static_cast<int>(message.wParam);
}

std::optional<int> Win32Runtime::processMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            return static_cast<int>(message.wParam);
        dispatch(message);
    }
    return std::nullopt;
}

void Win32Runtime::dispatch(MSG& message)
{
    // Space and Enter press the win screen's buttons by the game's rule; Tab and
    // the arrow keys move between them.
    if (splash_ && splash_->handle() && (splash_->buttonKey(message) || IsDialogMessageW(splash_->handle(), &message)))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Win32Runtime::repaintPanel(board::Panel panel)
{
    PanelWidget& widget = mainWindow_->panelWidget(panel);
    widget.repaint();
    announce(EVENT_OBJECT_STATECHANGE, widget.handle());
}

void Win32Runtime::cursorMoved(board::Panel from, board::Panel to)
{
    mainWindow_->panelWidget(from).repaint();
    mainWindow_->panelWidget(to).repaint();
    if (GetFocus() == mainWindow_->handle())
        announce(EVENT_OBJECT_FOCUS, mainWindow_->panelWidget(to).handle());
}

namespace {

HHOOK boxHook = nullptr;

// Windows centres a message box on the screen; this one goes over its owner, the
// main window, when the box is about to be activated for the first time.
LRESULT CALLBACK centreBoxOnOwner(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wParam);
        RECT boxRect;
        RECT ownerRect;
        if (GetWindowRect(box, &boxRect) && GetWindowRect(GetWindow(box, GW_OWNER), &ownerRect)) {
            const int left = (ownerRect.left + ownerRect.right - (boxRect.right - boxRect.left)) / 2;
            const int top = (ownerRect.top + ownerRect.bottom - (boxRect.bottom - boxRect.top)) / 2;
            SetWindowPos(box, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        UnhookWindowsHookEx(boxHook);
        boxHook = nullptr;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void Win32Runtime::messageBox(std::string_view text, std::string_view title)
{
    boxHook = SetWindowsHookExW(WH_CBT, centreBoxOnOwner, nullptr, GetCurrentThreadId());
    // No icon flag: the box shows none. Timer1 keeps ticking in the box's own loop.
    MessageBoxW(mainWindow_->handle(), withLineBreaks(text).c_str(), toWide(title).c_str(), MB_OK | MB_APPLMODAL);
    if (boxHook) {
        UnhookWindowsHookEx(boxHook);
        boxHook = nullptr;
    }
}

void Win32Runtime::startTimer()
{
    mainWindow_->startTimer1();
}

void Win32Runtime::stopTimer()
{
    mainWindow_->stopTimer1();
}

void Win32Runtime::createSplash()
{
    splash_ = std::make_unique<SplashWindow>(*frmSplash_, splashPicture_, mainWindow_->handle(), mainWindow_->dpi(),
                                             instance_);
}

void Win32Runtime::destroySplash()
{
    // Usually from a click on the window's own button: the native window goes now,
    // the object at the next load, when no message of its own is running.
    splash_->destroy();
}

TwipsRect Win32Runtime::windowFrame(Form form)
{
    // The frame as drawn: the window rectangle less the invisible borders that
    // the desktop window manager adds around it, where there is one.
    HWND target = window(form).handle();
    RECT outer;
    if (FAILED(DwmGetWindowAttribute(target, DWMWA_EXTENDED_FRAME_BOUNDS, &outer, sizeof(outer))))
        GetWindowRect(target, &outer);
    return toTwips(outer, mainWindow_->dpi());
}

void Win32Runtime::placeWindow(Form form, TwipsRect frame)
{
    const RECT outer = toPixels(frame, mainWindow_->dpi());
    SetWindowPos(window(form).handle(), nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Runtime::enableWindow(Form form, bool enabled)
{
    EnableWindow(window(form).handle(), enabled ? TRUE : FALSE);
}

void Win32Runtime::showWindow(Form form)
{
    HWND target = window(form).handle();
    ShowWindow(target, SW_SHOW);
    SetWindowPos(target, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(target);
    if (form == Form::frmSplash) {
        splash_->focusFirstButton();
        announce(EVENT_SYSTEM_ALERT, target);
    }
}

void Win32Runtime::focusWindow(Form form)
{
    HWND target = window(form).handle();
    SetForegroundWindow(target);
    SetFocus(target);
}

void Win32Runtime::end()
{
    if (splash_)
        splash_->destroy();
    mainWindow_->destroy();
    PostQuitMessage(0);
}

Window& Win32Runtime::window(Form form)
{
    if (form == Form::Form1)
        return *mainWindow_;
    return *splash_;
}

}  // namespace platform::win32
