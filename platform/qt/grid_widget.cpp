/*
 * Forwards the keyboard focus to the panel widget under the keyboard cursor, and turns key presses
 * that panels leave unhandled into grid keys for Form1.
 */
#include "platform/qt/grid_widget.h"

#include <QApplication>

#include <optional>

#include "platform/qt/convert.h"
#include "platform/qt/key_press.h"
#include "platform/qt/panel_widget.h"
#include "windows/form1.h"

namespace platform::qt {

GridWidget::GridWidget(windows::Form1& form1, QWidget* parent) : QWidget(parent), form1_(form1)
{
    setObjectName(QStringLiteral("Grid"));
    setFixedSize(toPixels(windows::kForm1ClientWidth), toPixels(windows::kForm1ClientHeight));
    setFocusPolicy(Qt::StrongFocus);
    // Each panel widget is a child of the grid, so Qt deletes them with it.
    for (const board::Panel panel : board::kPanels)
        panels_[panel] = new PanelWidget(panel, form1, this);
}

void GridWidget::followCursor()
{
    const QWidget* focused = QApplication::focusWidget();
    // Moves the focus only when it is already inside the grid, so a cursor move never takes it
    // from the menu bar or another window.
    if (focused && (focused == this || isAncestorOf(focused)))
        panels_[form1_.cursor().panel()]->setFocus(Qt::OtherFocusReason);
}

void GridWidget::focusInEvent(QFocusEvent* event)
{
    panels_[form1_.cursor().panel()]->setFocus(event->reason());
}

// Keys pressed on a panel come here, as the panels leave them unhandled.
void GridWidget::keyPressEvent(QKeyEvent* event)
{
    const std::optional<windows::GridKey> key = windows::gridKeyFor(keyPress(*event));
    if (!key) {
        // Keys the game does not name go to QWidget's handler, which passes them on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    form1_.Grid_KeyDown(*key);
}

}  // namespace platform::qt
