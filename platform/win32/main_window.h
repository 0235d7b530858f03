#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/per_panel.h"
#include "platform/win32/panel_widget.h"
#include "platform/win32/window.h"

namespace windows {
class Form1;
}

namespace platform::win32 {

// Form1: the menu bar above a fixed-size grid of 25 panels, sized in twips at the
// window's own DPI. Timer1 ticks arrive here.
class MainWindow : public Window {
public:
    static constexpr const wchar_t* kClassName = L"Form1";
    // The program's icon group in its resources.
    static constexpr int kIconId = 1;

    // `onClose` runs when the user closes the window.
    MainWindow(windows::Form1& form1, std::function<void()> onClose, HINSTANCE instance);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    PanelWidget& panelWidget(board::Panel panel) { return *panels_[panel]; }
    UINT dpi() const { return GetDpiForWindow(handle()); }
    void setTimerEnabled(bool enabled);

protected:
    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HMENU buildMenuBar();
    void layOut();
    void loadIcons();

    HINSTANCE instance_;
    windows::Form1& form1_;
    std::function<void()> onClose_;
    HICON smallIcon_ = nullptr;
    HICON bigIcon_ = nullptr;
    // Each menu item's handler, by command id less kFirstMenuId; null for a separator.
    std::vector<void (windows::Form1::*)()> menuHandlers_;
    board::PerPanel<std::unique_ptr<PanelWidget>> panels_;
    bool timerEnabled_ = false;
};

}  // namespace platform::win32
