#pragma once

#include "platform/runtime.h"

namespace platform {

// The screen resolution the layout is designed at: there 15 twips make one pixel.
// Qt lays out at it and scales to the screen itself; Win32 lays out at each
// window's own resolution.
inline constexpr int kDesignedDpi = 96;

// `value` times `numerator` over `denominator`, rounded to the nearest whole
// number, halves away from zero: Windows' own MulDiv, which Win32 layouts use.
constexpr int mulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>((product >= 0 ? product + half : product - half) / denominator);
}

// 1440 twips make an inch.
constexpr int twipsToPixels(int twips, int dpi = kDesignedDpi)
{
    return mulDiv(twips, dpi, 1440);
}
constexpr int pixelsToTwips(int pixels, int dpi = kDesignedDpi)
{
    return mulDiv(pixels, 1440, dpi);
}

// A rectangle in pixels. Its edges are converted, not its size, so that
// rectangles that meet in twips still meet in pixels.
struct PixelRect {
    int left;
    int top;
    int width;
    int height;
    bool operator==(const PixelRect&) const = default;
};

constexpr PixelRect twipsToPixels(TwipsRect rect, int dpi = kDesignedDpi)
{
    const int left = twipsToPixels(rect.left, dpi);
    const int top = twipsToPixels(rect.top, dpi);
    return {left, top, twipsToPixels(rect.left + rect.width, dpi) - left,
            twipsToPixels(rect.top + rect.height, dpi) - top};
}

constexpr TwipsRect pixelsToTwips(PixelRect rect, int dpi = kDesignedDpi)
{
    const int left = pixelsToTwips(rect.left, dpi);
    const int top = pixelsToTwips(rect.top, dpi);
    return {left, top, pixelsToTwips(rect.left + rect.width, dpi) - left,
            pixelsToTwips(rect.top + rect.height, dpi) - top};
}

}  // namespace platform
