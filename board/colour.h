#pragma once

#include <cstdint>
#include <variant>

namespace board {

// A panel's colour is a 32-bit word in the Windows colour encoding: with the top
// bit clear it is 0x00BBGGRR, with it set the low byte indexes the system colour
// table. The game uses two values, but a panel can hold any word.
enum class Colour : std::uint32_t {
    ButtonFace = 0x8000000F,  // system colour 15, looked up when painting
    Red = 0x000000FF,
};

// The colour one toggle turns `colour` into; a word that is neither game colour stays as it is.
constexpr Colour toggled(Colour colour)
{
    switch (colour) {
    case Colour::ButtonFace: return Colour::Red;
    case Colour::Red: return Colour::ButtonFace;
    }
    return colour;
}

// An entry of the desktop's colour scheme, by its Windows system colour index.
struct SystemColour {
    int index;
    bool operator==(const SystemColour&) const = default;
};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    bool operator==(const Rgb&) const = default;
};

// What a colour word asks the painter for. Every back end paints through this.
constexpr std::variant<SystemColour, Rgb> decode(Colour colour)
{
    const auto word = static_cast<std::uint32_t>(colour);
    if (word & 0x80000000u)
        return SystemColour{static_cast<int>(word & 0xFFu)};
    return Rgb{static_cast<std::uint8_t>(word & 0xFFu), static_cast<std::uint8_t>((word >> 8) & 0xFFu),
               static_cast<std::uint8_t>((word >> 16) & 0xFFu)};
}

}  // namespace board
