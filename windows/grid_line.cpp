#include "windows/grid_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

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

std::uint8_t mix(std::uint8_t from, std::uint8_t to, int step, int steps)
{
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * static_cast<double>(step) / steps));
}

// The first of 32 steps from `from` to `to` that stands out from both panel colours.
std::optional<Rgb> firstMixThatStandsOut(Rgb buttonFace, Rgb from, Rgb to)
{
    constexpr int kSteps = 32;
    for (int step = 0; step <= kSteps; ++step) {
        const Rgb line{mix(from.red, to.red, step, kSteps), mix(from.green, to.green, step, kSteps),
                       mix(from.blue, to.blue, step, kSteps)};
        if (contrastRatio(line, buttonFace) >= kGridLineContrast && contrastRatio(line, kRed) >= kGridLineContrast)
            return line;
    }
    return std::nullopt;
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

Rgb gridLineColour(Rgb buttonFace, Rgb shadow, Rgb text)
{
    if (const auto line = firstMixThatStandsOut(buttonFace, shadow, text))
        return *line;
    // A scheme whose text is too faint: toward black or white, whichever stands out
    // more from the button face. Both stand out from red.
    const Rgb extreme = starkestAgainst(buttonFace);
    return firstMixThatStandsOut(buttonFace, shadow, extreme).value_or(extreme);
}

}  // namespace windows
