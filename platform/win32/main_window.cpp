#include "platform/win32/main_window.h"

#include <optional>

#include "platform/win32/convert.h"
#include "platform/win32/key_press.h"
#include "windows/form1.h"
#include "windows/form1_menus.h"

namespace platform::win32 {
namespace {

constexpr UINT_PTR kTimer1 = 1;
constexpr UINT kFirstMenuId = 1000;
// A fixed window: no sizing border, no maximize box.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

}  // namespace

MainWindow::MainWindow(windows::Form1& form1, std::function<void()> onClose, HINSTANCE instance)
    : instance_(instance), form1_(form1), onClose_(std::move(onClose))
{
    // Placed where the system puts a new window; sized by layOut() at the window's own DPI.
    const RECT systemPlaced{CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
    create(kClassName.c_str(), toWide(windows::kForm1Caption).c_str(), kStyle, systemPlaced, nullptr, buildMenuBar(),
           instance);
    for (const board::Panel panel : board::kPanels)
        panels_[panel] = std::make_unique<PanelWidget>(panel, form1, handle(), instance);
    layOut();
    loadIcons();
}

MainWindow::~MainWindow()
{
    // The window holds its icons until it is gone.
    destroy();
    DestroyIcon(smallIcon_);
    DestroyIcon(bigIcon_);
}

// One walk of the menu table gives both the menus and the handler of each command id.
HMENU MainWindow::buildMenuBar()
{
    HMENU bar = CreateMenu();
    for (const windows::Menu& menu : windows::kForm1MenuBar) {
        HMENU popup = CreatePopupMenu();
        for (const windows::MenuItem& item : menu.items) {
            if (item.isSeparator()) {
                AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
                continue;
            }
            AppendMenuW(popup, MF_STRING, kFirstMenuId + menuHandlers_.size(), toWide(item.caption).c_str());
            menuHandlers_.push_back(item.click);
        }
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), toWide(menu.caption).c_str());
    }
    return bar;
}

void MainWindow::layOut()
{
    // The client area is exactly the panel grid.
    RECT outer{0, 0, toPixels(windows::kForm1ClientWidth, dpi()), toPixels(windows::kForm1ClientHeight, dpi())};
    AdjustWindowRectExForDpi(&outer, kStyle, TRUE, 0, dpi());
    SetWindowPos(handle(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const board::Panel panel : board::kPanels) {
        const RECT place = toPixels(windows::panelRect(panel), dpi());
        SetWindowPos(panels_[panel]->handle(), nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// The title bar's small icon and the taskbar's large one, each taken from the
// icon's own sizes for the window's DPI rather than scaled from another.
void MainWindow::loadIcons()
{
    const auto load = [this](int metric) {
        const int size = GetSystemMetricsForDpi(metric, dpi());
        return static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(kIconId), IMAGE_ICON, size, size, 0));
    };
    HICON small = load(SM_CXSMICON);
    HICON big = load(SM_CXICON);
    SendMessageW(handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    SendMessageW(handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    DestroyIcon(smallIcon_);
    DestroyIcon(bigIcon_);
    smallIcon_ = small;
    bigIcon_ = big;
}

void MainWindow::startTimer1()
{
    SetTimer(handle(), kTimer1, 1, nullptr);
}

void MainWindow::stopTimer1()
{
    KillTimer(handle(), kTimer1);
}

LRESULT MainWindow::message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam == kTimer1)
            form1_.Timer1_Timer();
        return 0;
    case WM_COMMAND: {
        const std::size_t index = LOWORD(wParam) - kFirstMenuId;
        if (HIWORD(wParam) == 0 && index < menuHandlers_.size())
            (form1_.*menuHandlers_[index])();
        return 0;
    }
    case WM_CLOSE: onClose_(); return 0;
    // The window itself holds the keyboard focus for the grid; the cursor's panel
    // shows it, and assistive technology hears that panel has it.
    case WM_KEYDOWN:
        if (const auto key = windows::gridKeyFor(keyPress(message, wParam, lParam)))
            form1_.Grid_KeyDown(*key);
        return 0;
    case WM_SETFOCUS:
        panels_[form1_.cursor().panel()]->repaint();
        announce(EVENT_OBJECT_FOCUS, panels_[form1_.cursor().panel()]->handle());
        return 0;
    case WM_KILLFOCUS: panels_[form1_.cursor().panel()]->repaint(); return 0;
    case WM_DPICHANGED: {
        // Moved to a screen of another DPI: the same twips, in that screen's pixels.
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle(), nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        layOut();
        loadIcons();
        return 0;
    }
    default: return Window::message(message, wParam, lParam);
    }
}

}  // namespace platform::win32
