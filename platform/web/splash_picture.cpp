// The win screen's picture, drawn for the page a band of rows at a time.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <vector>

#include "windows/win_picture.h"

extern "C" {

// Rows `top` to `top + rows` of the picture `width` x `height` device pixels, as
// RGBA bytes that stay valid until the next call. Drawn in bands, the picture
// never needs the whole of its pixels in the module's memory, which only grows.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* pfDrawSplashPicture(int width, int height, int top, int rows)
{
    static std::vector<std::uint8_t> band;
    band.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows) * 4);
    windows::WinPicture(width, height).drawRows(top, band);
    return band.data();
}

}  // extern "C"
