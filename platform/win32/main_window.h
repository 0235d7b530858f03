#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/per_panel.h"
#include "platform/win32/convert.h"
#include "platform/win32/panel_widget.h"
#include "platform/win32/window.h"
#include "windows/control_names.h"

namespace windows {
class Form1;
}

namespace platform::win32 {

// Form1: the menu bar above a fixed-size grid of 25 panels, sized in twips at the
// window's own DPI. Timer1 ticks arrive here.
class MainWindow : public Window {
public:
    static inline const std::wstring kClassName = toWide(windows::kForm1Name);
    // The program's icon group in its resources.
    static constexpr int kIconId = 1;

    // `onClose` runs when the user closes the window.
    MainWindow(windows::Form1& form1, std::function<void()> onClose, HINSTANCE instance);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    PanelWidget& panelWidget(board::Panel panel) { return *panels_[panel]; }
    UINT dpi() const { return GetDpiForWindow(handle()); }
    // Timer1, asked for at 1 ms; Windows gives no less than 10 ms.
    void startTimer1();
    void stopTimer1();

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
};

}  // namespace platform::win32
