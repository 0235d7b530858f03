#pragma once

#include <windows.h>

namespace platform::win32 {

// The win picture, compiled in as a resource and decoded with WIC on first use at
// the size it is shown.
class WinPicture {
public:
    explicit WinPicture(HINSTANCE instance) : instance_(instance) {}
    ~WinPicture();
    WinPicture(const WinPicture&) = delete;
    WinPicture& operator=(const WinPicture&) = delete;

    // A 32-bit bitmap of `width` x `height` pixels; null when the picture will not decode.
    HBITMAP stretchedTo(int width, int height);

private:
    HINSTANCE instance_;
    HBITMAP bitmap_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform::win32
