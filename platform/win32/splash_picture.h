#pragma once

#include <windows.h>

namespace platform::win32 {

// The win picture, drawn when the win screen first paints, at the size it is
// shown, and kept for the wins that follow.
class SplashPicture {
public:
    SplashPicture() = default;
    ~SplashPicture();
    SplashPicture(const SplashPicture&) = delete;
    SplashPicture& operator=(const SplashPicture&) = delete;

    // A 32-bit bitmap of `width` x `height` pixels; null when Windows has no room for one.
    HBITMAP drawnAt(int width, int height);

private:
    HBITMAP bitmap_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform::win32
