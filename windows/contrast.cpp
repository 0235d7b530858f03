#include "windows/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace windows {
namespace {

// A channel's light, linear rather than gamma-encoded. Looked up: every panel
// paint asks for the line colour, and the search weighs up to 66 colours.
double linear(std::uint8_t channel)
{
    static const std::array<double, 256> kLinear = [] {
        std::array<double, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double value = static_cast<double>(i) / 255.0;
            values[i] = value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return kLinear[channel];
}

double luminance(Rgb colour)
{
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

}  // namespace

double contrastRatio(Rgb a, Rgb b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Rgb starkestAgainst(Rgb colour)
{
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    return contrastRatio(black, colour) > contrastRatio(white, colour) ? black : white;
}

Rgb readableOn(Rgb ground, Rgb words)
{
    constexpr double kTextContrast = 4.5;
    return contrastRatio(words, ground) >= kTextContrast ? words : starkestAgainst(ground);
}

}  // namespace windows
