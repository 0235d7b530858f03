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
    // `onClose` runs when the user closes the window. With `ownTitleBar` the window
    // draws its title bar itself, so that its surface is its whole outer rectangle.
    MainWindow(windows::Form1& form1, std::function<void()> onClose, bool ownTitleBar);

    GridWidget& grid() { return *grid_; }
    QTimer& timer1() { return *timer1_; }

    // Room under the grid, for a layer that reaches below the window's own height.
    void setRoomBelow(int pixels);
    int heightWithoutRoom() const { return height() - roomBelow_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenuBar(windows::Form1& form1);

    GridWidget* grid_;
    QTimer* timer1_;
    std::function<void()> onClose_;
    int roomBelow_ = 0;
};

}  // namespace platform::qt
