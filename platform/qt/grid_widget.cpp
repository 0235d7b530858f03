#include "platform/qt/grid_widget.h"

#include <QApplication>
#include <QKeyEvent>

#include <optional>

#include "platform/qt/convert.h"
#include "platform/qt/panel_widget.h"
#include "windows/form1.h"

namespace platform::qt {
namespace {

std::optional<windows::GridKey> gridKey(const QKeyEvent& event)
{
    using windows::GridKey;
    switch (event.key()) {
    case Qt::Key_Left: return GridKey::Left;
    case Qt::Key_Right: return GridKey::Right;
    case Qt::Key_Up: return GridKey::Up;
    case Qt::Key_Down: return GridKey::Down;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return GridKey::Tab;
    // A held key clicks once, as a held button does.
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event.isAutoRepeat())
            return std::nullopt;
        return GridKey::Click;
    default: return std::nullopt;
    }
}

}  // namespace

GridWidget::GridWidget(windows::Form1& form1, QWidget* parent) : QWidget(parent), form1_(form1)
{
    setObjectName(QStringLiteral("Grid"));
    setFixedSize(toPixels(windows::kForm1ClientWidth), toPixels(windows::kForm1ClientHeight));
    setFocusPolicy(Qt::StrongFocus);
    for (const board::Panel panel : board::kPanels)
        panels_[panel] = new PanelWidget(panel, form1, this);
}

void GridWidget::followCursor()
{
    const QWidget* focused = QApplication::focusWidget();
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
    // Shift only turns Tab into Backtab; a key with any other modifier is not the grid's.
    const bool plain = (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
    const std::optional<windows::GridKey> key = plain ? gridKey(*event) : std::nullopt;
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    form1_.Grid_KeyDown(*key);
}

}  // namespace platform::qt
