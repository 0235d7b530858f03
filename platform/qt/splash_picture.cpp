#include "platform/qt/splash_picture.h"

#include <QImage>

#include <span>

#include "windows/win_picture.h"

namespace platform::qt {

const QPixmap& SplashPicture::drawnAt(QSize size, qreal devicePixelRatio)
{
    const QSize deviceSize = size * devicePixelRatio;
    if (pixmap_.size() == deviceSize && pixmap_.devicePixelRatio() == devicePixelRatio)
        return pixmap_;
    // Four bytes a pixel, red first, as the picture draws them; 32-bit rows need no padding.
    QImage image(deviceSize, QImage::Format_RGBX8888);
    windows::WinPicture(deviceSize.width(), deviceSize.height())
        .drawRows(0, std::span(image.bits(), static_cast<std::size_t>(image.sizeInBytes())));
    image.setDevicePixelRatio(devicePixelRatio);
    pixmap_ = QPixmap::fromImage(std::move(image));
    return pixmap_;
}

}  // namespace platform::qt
