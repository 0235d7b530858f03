#include "windows/grid_line.h"

#include <cmath>
#include <optional>

#include "windows/contrast.h"

namespace windows {
namespace {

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
