#pragma once

#include <QWidget>

#include "board/grid.h"
#include "windows/panel_look.h"

namespace windows {
class Form1;
}

namespace platform::qt {

// One panel of the grid: painted from the board, a click goes to its handler. It
// holds the keyboard focus while the keyboard cursor is on it.
class PanelWidget : public QWidget {
public:
    PanelWidget(board::Panel panel, windows::Form1& form1, QWidget* parent);

    board::Panel panel() const { return panel_; }
    windows::Form1& form1() { return form1_; }
    // How the panel shows now, to the eye and to assistive technology.
    windows::PanelLook look() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    board::Panel panel_;
    windows::Form1& form1_;
    bool pressed_ = false;
};

}  // namespace platform::qt
