#include "windows/win_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace windows {
namespace {

// The design's size; its centre is the burst's.
constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 768;
constexpr double kCentreToCorner = 640;

constexpr Rgb kPanelRed{220, 20, 30};
constexpr Rgb kFrameGrey{236, 233, 216};
constexpr Rgb kHighlight{245, 110, 110};
constexpr Rgb kShadow{150, 80, 30};
constexpr Rgb kGlowInner{255, 244, 170};
constexpr Rgb kGlowOuter{250, 150, 40};
constexpr Rgb kRayLight{255, 255, 235};
constexpr std::array<Rgb, 4> kConfettiColours{kPanelRed, kFrameGrey, Rgb{255, 255, 255}, Rgb{60, 60, 160}};

// The glow reaches its outer colour this far out, as a share of the way to a corner.
constexpr double kGlowReach = 1 / 1.3;
// Rays and the gaps between them, 24 in all round the centre; a ray lightens the glow this much.
constexpr int kRaysAndGaps = 24;
constexpr double kRayLightening = 0.25;

// The confetti always fall the same way.
constexpr unsigned kConfettiSeed = 1024;

// The solved board, in the design's pixels: panels on a pitch, on a grey frame, with a shadow down and right.
constexpr int kPitch = 84;
constexpr int kPanel = 76;
constexpr int kBoardLeft = (kDesignWidth - 5 * kPitch) / 2;
constexpr int kBoardTop = (kDesignHeight - 5 * kPitch) / 2;
constexpr int kFrameMargin = 8;

// The direction of (dx, dy) in turns, -0.5 to 0.5, as atan2 gives it but to
// within 1e-5 radians: a polynomial, which is several times quicker than the
// library's and draws the same on every platform.
double turnsOf(double dx, double dy)
{
    const double ax = std::abs(dx);
    const double ay = std::abs(dy);
    const double z = std::min(ax, ay) / std::max({ax, ay, 1e-300});
    const double z2 = z * z;
    double angle = z * (0.9998660 + z2 * (-0.3302995 + z2 * (0.1801410 + z2 * (-0.0851330 + z2 * 0.0208351))));
    if (ay > ax)
        angle = std::numbers::pi / 2 - angle;
    if (dx < 0)
        angle = std::numbers::pi - angle;
    if (dy < 0)
        angle = -angle;
    return angle / (2 * std::numbers::pi);
}

}  // namespace

WinPicture::WinPicture(int width, int height)
    : width_(width), height_(height), scaleX_(width / double{kDesignWidth}), scaleY_(height / double{kDesignHeight}),
      designPerPixelX_(kDesignWidth / double(width)), designPerPixelY_(kDesignHeight / double(height)),
      meanScale_((scaleX_ + scaleY_) / 2)
{
    std::minstd_rand confetti(kConfettiSeed);
    const auto upTo = [&confetti](unsigned count) { return static_cast<int>(confetti() % count); };
    for (int piece = 0; piece < kConfettiCount; ++piece) {
        const int size = 8 + upTo(15);
        const Rgb colour = kConfettiColours[static_cast<std::size_t>(upTo(kConfettiColours.size()))];
        const int left = upTo(kDesignWidth);
        const int top = upTo(kDesignHeight);
        const int thickness = size * 2 / 3;
        addPatch(left, top, size, thickness, colour);
    }
    constexpr int kBoardSide = 5 * kPitch + kFrameMargin;
    addPatch(kBoardLeft + 14, kBoardTop + 18, kBoardSide, kBoardSide, kShadow);
    addPatch(kBoardLeft - kFrameMargin, kBoardTop - kFrameMargin, kBoardSide, kBoardSide, kFrameGrey);
    frame_ = patches_[static_cast<std::size_t>(patchCount_ - 1)];
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const int left = kBoardLeft + column * kPitch;
            const int top = kBoardTop + row * kPitch;
            addPatch(left, top, kPanel, kPanel, kPanelRed);
            addPatch(left + 6, top + 6, kPanel - 30, 8, kHighlight);
        }
    }
}

// Each edge on the device pixel nearest to where the design puts it, so that
// patches that meet in the design still meet.
void WinPicture::addPatch(double left, double top, double width, double height, Rgb colour)
{
    const auto edge = [](double design, double scale, int limit) {
        return std::clamp(static_cast<int>(std::lround(design * scale)), 0, limit);
    };
    const Patch patch{edge(left, scaleX_, width_), edge(top, scaleY_, height_), edge(left + width, scaleX_, width_),
                      edge(top + height, scaleY_, height_), colour};
    if (patch.left < patch.right && patch.top < patch.bottom)
        patches_[static_cast<std::size_t>(patchCount_++)] = patch;
}

// The glow, from a pale centre to orange, and the rays over it. A ray's edge
// lightens a pixel by the share of it inside the ray, measured across the edge
// in device pixels.
Rgb WinPicture::background(int x, int y) const
{
    const double dx = (x + 0.5) * designPerPixelX_ - kDesignWidth / 2.0;
    const double dy = (y + 0.5) * designPerPixelY_ - kDesignHeight / 2.0;
    const double radius = std::sqrt(dx * dx + dy * dy);
    const double glowShare = std::min(radius * (1 / (kCentreToCorner * kGlowReach)), 1.0);

    const double turns = turnsOf(dx, dy) * kRaysAndGaps;
    const double sector = std::floor(turns);
    const bool inRay = static_cast<long>(sector) % 2 == 0;
    const double fromEdge = std::min(turns - sector, sector + 1 - turns) * (2 * std::numbers::pi / kRaysAndGaps);
    // Across the edge, near enough: the picture is stretched by about as much either way.
    const double devicePixels = radius * fromEdge * meanScale_;
    const double inside = std::clamp(0.5 + (inRay ? devicePixels : -devicePixels), 0.0, 1.0);
    // The channels mixed in whole numbers: the glow in 4096ths, the ray's share in 256ths.
    const int glow4096 = static_cast<int>(glowShare * 4096);
    const int ray256 = static_cast<int>(kRayLightening * inside * 256);
    const auto channel = [glow4096, ray256](int inner, int outer, int ray) {
        const int glow = inner * 4096 + (outer - inner) * glow4096;
        return static_cast<std::uint8_t>((glow * 256 + (ray * 4096 - glow) * ray256 + (1 << 19)) >> 20);
    };
    return {channel(kGlowInner.red, kGlowOuter.red, kRayLight.red),
            channel(kGlowInner.green, kGlowOuter.green, kRayLight.green),
            channel(kGlowInner.blue, kGlowOuter.blue, kRayLight.blue)};
}

void WinPicture::drawRows(int top, std::span<std::uint8_t> rgba) const
{
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    const int bottom = std::min(height_, top + static_cast<int>(rgba.size() / stride));
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* row = rgba.data() + static_cast<std::size_t>(y - top) * stride;
        const auto put = [row](int x, Rgb colour) {
            std::uint8_t* pixel = row + static_cast<std::size_t>(x) * 4;
            pixel[0] = colour.red;
            pixel[1] = colour.green;
            pixel[2] = colour.blue;
            pixel[3] = 255;
        };
        // Nothing shows of the background behind the board's frame.
        const bool behindFrame = frame_.top <= y && y < frame_.bottom;
        for (int x = 0; x < width_; ++x) {
            if (behindFrame && x == frame_.left)
                x = frame_.right;
            if (x < width_)
                put(x, background(x, y));
        }
        for (const Patch& patch : std::span(patches_).first(static_cast<std::size_t>(patchCount_)))
            if (patch.top <= y && y < patch.bottom)
                for (int x = patch.left; x < patch.right; ++x)
                    put(x, patch.colour);
    }
}

}  // namespace windows
