#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "windows/rgb.h"

namespace windows {

// The win screen's picture: a solved board of red panels and its shadow, in a
// burst of light, with confetti. It is designed 1024 x 768 and drawn at any size,
// stretched to it as a bitmap of that design would be, but sharp: each edge falls
// on a device pixel and the rays' edges are smoothed over one.
class WinPicture {
public:
    // The picture `width` x `height` device pixels.
    WinPicture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the rows from `top` on, as many as `rgba` holds: four bytes a pixel
    // (red, green, blue, 255), left to right, the rows one after another. A back
    // end may draw the picture whole or a band at a time.
    void drawRows(int top, std::span<std::uint8_t> rgba) const;

private:
    // A rectangle in device pixels, right and bottom excluded.
    struct Patch {
        int left, top, right, bottom;
        Rgb colour;
    };
    void addPatch(double left, double top, double width, double height, Rgb colour);
    Rgb background(int x, int y) const;

    int width_;
    int height_;
    // Device pixels to one of the design's, and back.
    double scaleX_;
    double scaleY_;
    double designPerPixelX_;
    double designPerPixelY_;
    double meanScale_;
    // What covers the background, in the order painted: confetti, then the board.
    // A fixed array: the page's module stays smaller without a vector of them.
    static constexpr int kConfettiCount = 160;
    std::array<Patch, kConfettiCount + 2 + 2 * 25> patches_{};
    int patchCount_ = 0;
    // The board's frame, which hides the background behind it.
    Patch frame_{};
};

}  // namespace windows
