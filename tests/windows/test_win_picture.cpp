// The win screen's picture, drawn at the sizes the win screen shows it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <ostream>
#include <vector>

#include "windows/win_picture.h"

using windows::Rgb;
using windows::WinPicture;

namespace windows {
void PrintTo(const Rgb& colour, std::ostream* out)
{
    *out << "rgb(" << int{colour.red} << ", " << int{colour.green} << ", " << int{colour.blue} << ")";
}
}  // namespace windows

namespace {

struct Size {
    int width;
    int height;
};

void PrintTo(const Size& size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}

// The picture as the win screen shows it at 96 dpi, 336 x 264, and at device pixel ratios 1.5, 2 and 3.
const std::array<Size, 4> kShownSizes{Size{336, 264}, Size{504, 396}, Size{672, 528}, Size{1008, 792}};

struct Drawn {
    Size size;
    std::vector<std::uint8_t> rgba;

    Rgb at(int x, int y) const
    {
        const std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * size.width + x) * 4];
        return {pixel[0], pixel[1], pixel[2]};
    }
    // The pixel where the picture's design, 1024 x 768, puts (x, y).
    Rgb atDesign(double x, double y) const
    {
        return at(static_cast<int>(x * size.width / 1024), static_cast<int>(y * size.height / 768));
    }
};

Drawn draw(Size size)
{
    Drawn drawn{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * 4)};
    WinPicture(size.width, size.height).drawRows(0, drawn.rgba);
    return drawn;
}

// The glow's outer orange, (250, 150, 40), or that lightened by a ray a quarter of
// the way to its cream, (255, 255, 235): what the corners show, and what the
// end-to-end tests look for there.
bool isGlowOrange(Rgb colour)
{
    return colour.red >= 250 && colour.green >= 150 && colour.green <= 177 && colour.blue >= 40 && colour.blue <= 89;
}

constexpr Rgb kPanelRed{220, 20, 30};
constexpr Rgb kFrameGrey{236, 233, 216};

class WinPictureShown : public testing::TestWithParam<Size> {};

TEST_P(WinPictureShown, IsOpaqueAndOrangeAtTheTopLeftWhereTheWinScreenIsFound)
{
    const Drawn drawn = draw(GetParam());
    for (std::size_t alpha = 3; alpha < drawn.rgba.size(); alpha += 4)
        ASSERT_EQ(drawn.rgba[alpha], 255) << "pixel " << alpha / 4;
    // Four pixels in from the corner at 96 dpi, where the end-to-end tests look.
    const int inset = 4 * GetParam().width / 336;
    EXPECT_PRED1(isGlowOrange, drawn.at(inset, inset));
    EXPECT_PRED1(isGlowOrange, drawn.at(0, 0));
}

TEST_P(WinPictureShown, ShowsTheSolvedBoardAllRedOnItsGreyFrame)
{
    const Drawn drawn = draw(GetParam());
    constexpr double kLeft = 302;
    constexpr double kTop = 174;
    constexpr double kPitch = 84;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const double x = kLeft + column * kPitch;
            const double y = kTop + row * kPitch;
            EXPECT_EQ(drawn.atDesign(x + 38, y + 50), kPanelRed) << "panel in row " << row << ", column " << column;
            EXPECT_EQ(drawn.atDesign(x + 80, y + 50), kFrameGrey) << "right of row " << row << ", column " << column;
            EXPECT_EQ(drawn.atDesign(x + 38, y + 80), kFrameGrey) << "below row " << row << ", column " << column;
        }
    }
    // The win screen's middle, which the end-to-end tests find red.
    EXPECT_EQ(drawn.at(GetParam().width / 2, GetParam().height / 2), kPanelRed);
}

// Twelve rays from the middle, each as wide as the gaps between them: round a
// circle clear of the board, every other twenty-fourth is lighter than both its
// neighbours. Three radii, so that a piece of confetti on one cannot decide.
TEST_P(WinPictureShown, TwelveRaysShineFromTheMiddle)
{
    const Drawn drawn = draw(GetParam());
    constexpr double kStep = 2 * std::numbers::pi / 24;
    std::vector<int> green;
    for (int sector = 0; sector < 24; ++sector) {
        const double angle = (sector + 0.5) * kStep;
        const auto at = [&](double radius) {
            return int{drawn.atDesign(512 + radius * std::cos(angle), 384 + radius * std::sin(angle)).green};
        };
        std::array seen{at(345), at(360), at(375)};
        std::sort(seen.begin(), seen.end());
        green.push_back(seen[1]);
    }
    for (int sector = 0; sector < 24; sector += 2) {
        EXPECT_GT(green[sector], green[(sector + 1) % 24]) << "sector " << sector;
        EXPECT_GT(green[sector], green[(sector + 23) % 24]) << "sector " << sector;
    }
}

TEST_P(WinPictureShown, ABandDrawnAloneMatchesTheWholeDrawnAgain)
{
    const Size size = GetParam();
    const Drawn whole = draw(size);
    const int top = size.height / 3;
    const std::size_t stride = static_cast<std::size_t>(size.width) * 4;
    std::vector<std::uint8_t> band(17 * stride);
    WinPicture(size.width, size.height).drawRows(top, band);
    EXPECT_TRUE(std::equal(band.begin(), band.end(), whole.rgba.begin() + static_cast<std::ptrdiff_t>(top * stride)));
    EXPECT_EQ(draw(size).rgba, whole.rgba) << "the confetti must fall the same way every time";
}

INSTANTIATE_TEST_SUITE_P(AtEachDevicePixelRatio, WinPictureShown, testing::ValuesIn(kShownSizes),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Twice the size is the same picture, only sharper: away from the edges, which
// may fall a device pixel apart, its pixels averaged two by two come within a
// shade of the picture drawn at the smaller size.
TEST(WinPicture, LooksTheSameAtTwiceTheSize)
{
    const Drawn small = draw({336, 264});
    const Drawn large = draw({672, 528});
    const auto near = [](Rgb a, Rgb b) {
        return std::abs(a.red - b.red) <= 8 && std::abs(a.green - b.green) <= 8 && std::abs(a.blue - b.blue) <= 8;
    };
    int compared = 0;
    int differing = 0;
    for (int y = 1; y < 263; ++y) {
        for (int x = 1; x < 335; ++x) {
            const Rgb seen = small.at(x, y);
            if (!near(small.at(x - 1, y), seen) || !near(small.at(x + 1, y), seen) || !near(small.at(x, y - 1), seen) ||
                !near(small.at(x, y + 1), seen))
                continue;
            const auto mean = [&](std::uint8_t Rgb::*channel) {
                return static_cast<std::uint8_t>(
                    (large.at(2 * x, 2 * y).*channel + large.at(2 * x + 1, 2 * y).*channel +
                     large.at(2 * x, 2 * y + 1).*channel + large.at(2 * x + 1, 2 * y + 1).*channel + 2) /
                    4);
            };
            ++compared;
            if (!near(Rgb{mean(&Rgb::red), mean(&Rgb::green), mean(&Rgb::blue)}, seen))
                ++differing;
        }
    }
    EXPECT_GT(compared, 336 * 264 * 3 / 4) << "most of the picture lies away from its edges";
    EXPECT_LT(differing, compared / 200) << differing << " of " << compared << " pixels differ";
}

}  // namespace
