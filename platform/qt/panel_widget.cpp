#include "platform/qt/panel_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/convert.h"
#include "windows/form1.h"

namespace platform::qt {

PanelWidget::PanelWidget(board::Panel panel, windows::Form1& form1, QWidget* parent)
    : QWidget(parent), panel_(panel), form1_(form1)
{
    setObjectName(QStringLiteral("Picture%1").arg(panel));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(toPixels(windows::panelRect(panel)));
}

void PanelWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(form1_.board().colour(panel_), palette()));
    // A one-pixel outline; neighbours overlap by that pixel, so the grid lines are
    // single. Filled rather than stroked, so it covers whole pixels at any scale.
    const QColor outline = palette().color(QPalette::Dark);
    painter.fillRect(0, 0, width(), 1, outline);
    painter.fillRect(0, height() - 1, width(), 1, outline);
    painter.fillRect(0, 0, 1, height(), outline);
    painter.fillRect(width() - 1, 0, 1, height(), outline);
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

}  // namespace platform::qt
