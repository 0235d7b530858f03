/*
 * Draws a window's title bar as a child widget in the application's style, and handles its buttons
 * and drags. The constructor reserves the bar's height in the window's top margin. It also watches
 * the window's events to follow its width, title, icon and activation. drawOwnTitleBar then drops
 * the system frame. Each paint and hit test builds a fresh style option from the window's state
 * and from pressed_, which holds a press on a button until its release.
 */
#include "platform/qt/title_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTitleBar>
#include <QWindow>

#include <utility>

#include "platform/qt/wayland.h"

namespace platform::qt {

// The buttons the window asks for, less maximize.
TitleBar::TitleBar(QWidget* window) : QWidget(window), buttons_(window->windowFlags() & ~Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("TitleBar"));
    const QStyleOptionTitleBar bar = option();
    // Measured with the same option used for painting, so the margin and the drawn bar agree.
    const int height = style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, this);
    // The window's layout, and its fixed size, count with the room left above.
    QMargins room = window->contentsMargins();
    room.setTop(room.top() + height);
    window->setContentsMargins(room);
    setGeometry(0, 0, window->width(), height);
    // Filters the window's events, not the bar's own.
    window->installEventFilter(this);
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Only the width follows the window; the height stays the style's.
    case QEvent::Resize: resize(window()->width(), height()); break;
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
    case QEvent::ActivationChange: update(); break;
    default: break;
    }
    // The base filter returns false, so the window still handles every event watched here.
    return QWidget::eventFilter(watched, event);
}

QStyleOptionTitleBar TitleBar::option() const
{
    QStyleOptionTitleBar bar;
    bar.initFrom(this);
    bar.text = window()->windowTitle();
    bar.icon = window()->windowIcon();
    bar.titleBarFlags = buttons_;
    // Styles read the window's state, and whether it is active, from one number.
    unsigned state = window()->windowState().toInt();
    // SC_All asks for every part; buttons_ decides which buttons actually appear.
    bar.subControls = QStyle::SC_All;
    if (window()->isActiveWindow()) {
        bar.state |= QStyle::State_Active;
        state |= QStyle::State_Active;
    }
    bar.titleBarState = static_cast<int>(state);
    if (pressed_ != QStyle::SC_None) {
        bar.activeSubControls = pressed_;
        bar.state |= QStyle::State_Sunken;
    }
    return bar;
}

QStyle::SubControl TitleBar::buttonAt(QPoint point) const
{
    const QStyleOptionTitleBar bar = option();
    const QStyle::SubControl control = style()->hitTestComplexControl(QStyle::CC_TitleBar, &bar, point, this);
    // Only minimize and close count as buttons; any other part reports SC_None, so a press there
    // drags the window.
    return control == QStyle::SC_TitleBarMinButton || control == QStyle::SC_TitleBarCloseButton ? control
                                                                                                : QStyle::SC_None;
}

void TitleBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QStyleOptionTitleBar bar = option();
    style()->drawComplexControl(QStyle::CC_TitleBar, &bar, &painter, this);
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = buttonAt(event->position().toPoint());
    // A press on a button only redraws it sunken. Anywhere else, the window system moves the
    // window, if it has a native handle yet.
    if (pressed_ != QStyle::SC_None)
        update();
    else if (QWindow* handle = window()->windowHandle())
        handle->startSystemMove();
}

// A button acts when the press is let go over it, as buttons do.
void TitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || pressed_ == QStyle::SC_None)
        return;
    const QStyle::SubControl released = buttonAt(event->position().toPoint());
    // Cleared before the checks, so a release anywhere ends the press and redraws the button
    // raised.
    const QStyle::SubControl pressed = std::exchange(pressed_, QStyle::SC_None);
    update();
    // For example, pressed on close and released on minimize: nothing is done.
    if (released != pressed)
        return;
    // Only minimize or close can be pressed, so the other case is close. That sends the window its
    // usual close event.
    if (pressed == QStyle::SC_TitleBarMinButton)
        window()->showMinimized();
    else
        window()->close();
}

void drawOwnTitleBar(QWidget& window)
{
    // Parented to the window, which owns and deletes it.
    new TitleBar(&window);
    // Its type alone: Qt drops the frameless hint again beside hints for buttons.
    window.setWindowFlags(window.windowType() | Qt::FramelessWindowHint);
}

void drawOwnTitleBarOnWayland(QWidget& window)
{
    if (onWayland())
        drawOwnTitleBar(window);
}

}  // namespace platform::qt
