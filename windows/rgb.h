#pragma once

#include <cstdint>

namespace windows {

// A colour as the screen shows it, eight bits a channel.
struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    bool operator==(const Rgb&) const = default;
};

// A red panel's colour: pure red, whatever the desktop's scheme.
inline constexpr Rgb kRed{255, 0, 0};

}  // namespace windows
