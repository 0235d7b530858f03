#pragma once

#include <QMainWindow>

#include <functional>

class QTimer;

namespace windows {
class Form1;
}

namespace platform::qt {

class GridWidget;

// Form1: the menu bar above a fixed-size grid of 25 panels. Timer1 belongs to it.
class MainWindow : public QMainWindow {
public:
    // `onClose` runs when the user closes the window.
    MainWindow(windows::Form1& form1, std::function<void()> onClose);

    GridWidget& grid() { return *grid_; }
    void setTimerEnabled(bool enabled);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenuBar(windows::Form1& form1);

    GridWidget* grid_;
    QTimer* timer1_;
    std::function<void()> onClose_;
};

}  // namespace platform::qt
