#pragma once

#include <cstdint>

#include "windows/rgb.h"

namespace platform::web {

// Colours cross to the page and back as 0xRRGGBB.
inline int packed(windows::Rgb rgb)
{
    return (rgb.red << 16) | (rgb.green << 8) | rgb.blue;
}

inline windows::Rgb unpacked(int rgb)
{
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

}  // namespace platform::web
