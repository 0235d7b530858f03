#pragma once

#include <QByteArray>
#include <QPixmap>

namespace platform::qt {

// The win screen's picture, kept encoded and decoded on first use at the size it
// is shown, so that a win costs a small pixmap rather than a full-size image.
class SplashPicture {
public:
    explicit SplashPicture(QByteArray encoded) : encoded_(std::move(encoded)) {}

    // The picture stretched to `size` at `devicePixelRatio`; a null pixmap when it will not decode.
    const QPixmap& stretchedTo(QSize size, qreal devicePixelRatio);

private:
    QByteArray encoded_;
    QPixmap pixmap_;
    QSize decodedSize_;
};

}  // namespace platform::qt
