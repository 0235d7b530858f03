#include "platform/qt/grid_widget.h"

#include <QApplication>
#include <QKeyEvent>

#include <optional>

#include "platform/qt/convert.h"
#include "platform/qt/panel_widget.h"
#include "windows/form1.h"

namespace platform::qt {
namespace {

windows::KeyPress keyPress(const QKeyEvent& event)
{
    using Key = windows::KeyPress::Key;
    const auto key = [&event] {
        switch (event.key()) {
        case Qt::Key_Left: return Key::Left;
        case Qt::Key_Right: return Key::Right;
        case Qt::Key_Up: return Key::Up;
        case Qt::Key_Down: return Key::Down;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return Key::Tab;
        case Qt::Key_Space: return Key::Space;
        case Qt::Key_Return:
        case Qt::Key_Enter: return Key::Return;
        default: return Key::Other;
        }
    }();
    const Qt::KeyboardModifiers held = event.modifiers();
    return {.key = key,
            .repeat = event.isAutoRepeat(),
            .control = held.testFlag(Qt::ControlModifier),
            .alt = held.testFlag(Qt::AltModifier),
            .logo = held.testFlag(Qt::MetaModifier)};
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
    const std::optional<windows::GridKey> key = windows::gridKeyFor(keyPress(*event));
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    form1_.Grid_KeyDown(*key);
}

}  // namespace platform::qt
