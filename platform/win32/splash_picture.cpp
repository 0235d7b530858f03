#include "platform/win32/splash_picture.h"

#include <cstdint>
#include <span>
#include <utility>

#include "windows/win_picture.h"

namespace platform::win32 {
namespace {

HBITMAP draw(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down, as the picture draws its rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return nullptr;
    const std::span pixels(static_cast<std::uint8_t*>(bits), static_cast<std::size_t>(width) * height * 4);
    windows::WinPicture(width, height).drawRows(0, pixels);
    // A bitmap's pixels go blue, green, red.
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4)
        std::swap(pixels[pixel], pixels[pixel + 2]);
    return bitmap;
}

}  // namespace

SplashPicture::~SplashPicture()
{
    if (bitmap_)
        DeleteObject(bitmap_);
}

HBITMAP SplashPicture::drawnAt(int width, int height)
{
    if (width == width_ && height == height_)
        return bitmap_;
    if (bitmap_)
        DeleteObject(bitmap_);
    width_ = width;
    height_ = height;
    // Without a picture the win screen still shows its words and buttons.
    bitmap_ = draw(width, height);
    return bitmap_;
}

}  // namespace platform::win32
