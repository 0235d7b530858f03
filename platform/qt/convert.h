#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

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

// The palette entry that stands for a Windows system colour index; black for an
// index with no counterpart, as Windows answers for an index it does not know.
inline QColor systemColour(int index, const QPalette& palette)
{
    struct Entry {
        int index;
        QPalette::ColorRole role;
    };
    static constexpr auto kRoles = std::to_array<Entry>({
        {4, QPalette::Window},          {5, QPalette::Base},         {6, QPalette::Shadow},
        {7, QPalette::WindowText},      {8, QPalette::Text},         {13, QPalette::Highlight},
        {14, QPalette::HighlightedText}, {15, QPalette::Button},      {16, QPalette::Dark},
        {18, QPalette::ButtonText},     {20, QPalette::Light},       {21, QPalette::Shadow},
        {22, QPalette::Midlight},       {23, QPalette::ToolTipText}, {24, QPalette::ToolTipBase},
        {26, QPalette::Link},
    });
    const auto* const entry = std::ranges::find_if(kRoles, [index](const Entry& e) { return e.index == index; });
    return entry == kRoles.end() ? QColor(Qt::black) : palette.color(entry->role);
}

inline QColor toQColor(board::Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

inline board::Rgb toRgb(const QColor& colour)
{
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// Resolves a colour word at paint time, so system colours follow the current style.
inline QColor toQColor(board::Colour colour, const QPalette& palette)
{
    return std::visit(
        [&palette](auto decoded) -> QColor {
            if constexpr (std::is_same_v<decltype(decoded), board::SystemColour>)
                return systemColour(decoded.index, palette);
            else
                return toQColor(decoded);
        },
        board::decode(colour));
}

}  // namespace platform::qt
