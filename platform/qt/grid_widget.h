#pragma once

#include <QWidget>

#include "board/per_panel.h"

namespace windows {
class Form1;
}

namespace platform::qt {

class PanelWidget;

// The 25 panels as one stop in the tab order. The grid hands the keyboard focus on
// to the panel under the keyboard cursor, so assistive technology follows the
// cursor; the keys come back here, unhandled by the panel, for the grid handler.
class GridWidget : public QWidget {
public:
    GridWidget(windows::Form1& form1, QWidget* parent);

    PanelWidget& panelWidget(board::Panel panel) { return *panels_[panel]; }
    windows::Form1& form1() { return form1_; }
    // Hands the keyboard focus, if the grid holds it, to the panel now under the cursor.
    void followCursor();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // The grid is the window's only stop: Tab stays here, and shows the cursor.
    bool focusNextPrevChild(bool /*next*/) override { return false; }

private:
    windows::Form1& form1_;
    board::PerPanel<PanelWidget*> panels_;
};

}  // namespace platform::qt
