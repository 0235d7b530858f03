#pragma once

#include <QMainWindow>

#include <functional>

#include "board/per_panel.h"

namespace windows {
class Form1;
}

namespace platform::qt {

class PanelWidget;

// Form1: the menu bar above a fixed-size grid of 25 panels.
class MainWindow : public QMainWindow {
public:
    // `onClose` runs when the user closes the window.
    MainWindow(windows::Form1& form1, std::function<void()> onClose);

    PanelWidget& panelWidget(board::Panel panel) { return *panels_[panel]; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenuBar(windows::Form1& form1);

    board::PerPanel<PanelWidget*> panels_;
    std::function<void()> onClose_;
};

}  // namespace platform::qt
