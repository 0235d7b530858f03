#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>

#include <string_view>

#include "board/colour.h"
#include "platform/runtime.h"

namespace platform::qt {

// Fifteen twips make one logical pixel; Qt's own scaling turns those into device pixels.
inline constexpr int kTwipsPerPixel = 15;

constexpr int toPixels(int twips) { return twips / kTwipsPerPixel; }

inline QRect toPixels(TwipsRect rect)
{
    return {toPixels(rect.left), toPixels(rect.top), toPixels(rect.width), toPixels(rect.height)};
}

inline TwipsRect toTwips(const QRect& rect)
{
    return {rect.x() * kTwipsPerPixel, rect.y() * kTwipsPerPixel, rect.width() * kTwipsPerPixel,
            rect.height() * kTwipsPerPixel};
}

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Resolves a colour word at paint time, so button face follows the current style.
inline QColor toQColor(board::Colour colour, const QPalette& palette)
{
    const auto word = static_cast<std::uint32_t>(colour);
    // The game's only system colour is index 15, button face.
    if (word & 0x80000000u)
        return palette.color(QPalette::Button);
    return {static_cast<int>(word & 0xFF), static_cast<int>((word >> 8) & 0xFF),
            static_cast<int>((word >> 16) & 0xFF)};
}

}  // namespace platform::qt
