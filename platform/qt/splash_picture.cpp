#include "platform/qt/splash_picture.h"

#include <QBuffer>
#include <QImageReader>

namespace platform::qt {

const QPixmap& SplashPicture::stretchedTo(QSize size, qreal devicePixelRatio)
{
    const QSize deviceSize = size * devicePixelRatio;
    if (deviceSize == decodedSize_)
        return pixmap_;
    decodedSize_ = deviceSize;
    QBuffer buffer(&encoded_);
    QImageReader reader(&buffer);
    reader.setScaledSize(deviceSize);
    QImage image = reader.read();
    if (image.isNull()) {
        // The win screen then shows its words and buttons without a picture.
        qWarning("panelflip: the win picture could not be decoded: %s", qPrintable(reader.errorString()));
        pixmap_ = QPixmap();
        return pixmap_;
    }
    image.setDevicePixelRatio(devicePixelRatio);
    pixmap_ = QPixmap::fromImage(std::move(image));
    return pixmap_;
}

}  // namespace platform::qt
