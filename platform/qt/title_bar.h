#pragma once

#include <QStyle>
#include <QWidget>

class QStyleOptionTitleBar;

namespace platform::qt {

// The title bar of a window that draws its own, in the application's style: the
// window's icon and title, and the buttons its flags ask for, but maximize: the
// game's windows have one size. Pressed on anywhere else, it moves the window.
// It spans the window's top edge, and the window's contents move down below it.
class TitleBar : public QWidget {
public:
    // Call before the window first shows.
    explicit TitleBar(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QStyleOptionTitleBar option() const;
    QStyle::SubControl buttonAt(QPoint point) const;

    Qt::WindowFlags buttons_;
    // The button under a press that has not been released yet.
    QStyle::SubControl pressed_ = QStyle::SC_None;
};

// The window draws its title bar itself, as above, and the window system none.
void drawOwnTitleBar(QWidget& window);

// On Wayland Qt draws the title bars, always with a maximize button; there the
// window draws its own. Elsewhere nothing changes.
void drawOwnTitleBarOnWayland(QWidget& window);

}  // namespace platform::qt
