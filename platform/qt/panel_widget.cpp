#include "platform/qt/panel_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/convert.h"
#include "windows/control_names.h"
#include "windows/form1.h"

namespace platform::qt {

PanelWidget::PanelWidget(board::Panel panel, windows::Form1& form1, QWidget* parent)
    : QWidget(parent), panel_(panel), form1_(form1)
{
    setObjectName(toQString(windows::panelControlName(panel)));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(toPixels(windows::panelRect(panel)));
}

namespace {

// A frame `thickness` pixels wide just inside `rect`. Filled rather than stroked,
// so it covers whole pixels at any scale.
void fillFrame(QPainter& painter, const QRect& rect, int thickness, const QColor& colour)
{
    painter.fillRect(rect.left(), rect.top(), rect.width(), thickness, colour);
    painter.fillRect(rect.left(), rect.bottom() + 1 - thickness, rect.width(), thickness, colour);
    painter.fillRect(rect.left(), rect.top(), thickness, rect.height(), colour);
    painter.fillRect(rect.right() + 1 - thickness, rect.top(), thickness, rect.height(), colour);
}

}  // namespace

windows::PanelLook PanelWidget::look() const
{
    // The grid hands the keyboard focus to the panel under the cursor.
    return windows::lookOf(form1_, panel_, desktopColours(palette()), hasFocus());
}

void PanelWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const windows::PanelLook shown = look();
    painter.fillRect(rect(), toQColor(shown.fill));
    const int outline = toPixels(shown.outlineWidthTwips);
    fillFrame(painter, rect(), outline, toQColor(shown.outline));
    if (!shown.ringShown)
        return;
    const int band = toPixels(shown.ringWidthTwips);
    QRect inside = rect().marginsRemoved({outline, outline, outline, outline});
    for (const windows::Rgb colour : shown.ring) {
        fillFrame(painter, inside, band, toQColor(colour));
        inside = inside.marginsRemoved({band, band, band, band});
    }
}

// A click is a left press and release on the same panel, as with a button.
void PanelWidget::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void PanelWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        form1_.Picture_Click(panel_);
}

void PanelWidget::focusInEvent(QFocusEvent* event)
{
    update();
    // Tabbing to the grid is a key too: it shows where the cursor is.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        form1_.Grid_KeyDown(windows::GridKey::Tab);
}

void PanelWidget::focusOutEvent(QFocusEvent* /*event*/)
{
    update();
}

}  // namespace platform::qt
