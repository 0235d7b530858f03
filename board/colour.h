#pragma once

#include <cstdint>

namespace board {

// A panel's colour is a 32-bit word in the Windows colour encoding: with the top
// bit clear it is 0x00BBGGRR, with it set the low byte indexes the system colour
// table. Only these two values ever reach a panel in play; the toggle rule and
// the solved check still treat any other word as a colour of its own.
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

}  // namespace board
