#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>

#include <cstdint>
#include <string_view>

#include "platform/runtime.h"
#include "platform/twips.h"
#include "windows/panel_look.h"

namespace platform::qt {

// Laid out at the designed resolution; Qt's own scaling turns logical pixels into device pixels.
constexpr int toPixels(int twips)
{
    return twipsToPixels(twips);
}

inline QRect toPixels(TwipsRect rect)
{
    const PixelRect pixels = twipsToPixels(rect);
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}

inline TwipsRect toTwips(const QRect& rect)
{
    return pixelsToTwips(PixelRect{rect.x(), rect.y(), rect.width(), rect.height()});
}

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor toQColor(windows::Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

inline windows::Rgb toRgb(const QColor& colour)
{
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// The scheme a panel is painted with, read at paint time so that it follows the style.
inline windows::DesktopColours desktopColours(const QPalette& palette)
{
    return {toRgb(palette.color(QPalette::Button)), toRgb(palette.color(QPalette::Dark)),
            toRgb(palette.color(QPalette::ButtonText)), toRgb(palette.color(QPalette::Highlight))};
}

}  // namespace platform::qt
