#pragma once

#include <windows.h>

namespace platform::win32 {

// The win picture, compiled in as a resource and decoded with WIC on first use at
// the size it is shown.
class SplashPicture {
public:
    explicit SplashPicture(HINSTANCE instance) : instance_(instance) {}
    ~SplashPicture();
    SplashPicture(const SplashPicture&) = delete;
    SplashPicture& operator=(const SplashPicture&) = delete;

    // A 32-bit bitmap of `width` x `height` pixels; null when the picture will not decode.
    HBITMAP stretchedTo(int width, int height);

private:
    HINSTANCE instance_;
    HBITMAP bitmap_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform::win32
