#pragma once

#include <QPixmap>

namespace platform::qt {

// The win screen's picture, drawn when the win screen first needs it at the size
// it is shown in device pixels, and kept for the wins that follow.
class SplashPicture {
public:
    // The picture `size` big at `devicePixelRatio`.
    const QPixmap& drawnAt(QSize size, qreal devicePixelRatio);

private:
    QPixmap pixmap_;
};

}  // namespace platform::qt
