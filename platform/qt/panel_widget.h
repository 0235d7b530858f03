#pragma once

#include <QWidget>

#include "board/grid.h"

namespace windows {
class Form1;
}

namespace platform::qt {

// One panel of the grid: painted from the board, a click goes to its handler.
class PanelWidget : public QWidget {
public:
    PanelWidget(board::Panel panel, windows::Form1& form1, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    board::Panel panel_;
    windows::Form1& form1_;
    bool pressed_ = false;
};

}  // namespace platform::qt
