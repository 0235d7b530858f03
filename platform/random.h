#pragma once

#include <cstdint>
#include <random>

namespace platform {

// Maps a raw 32-bit draw onto [0, 1) using its top 24 bits, which a float holds
// exactly; the largest draw gives 1 - 2^-24, never 1.
constexpr float unitFloat(std::uint32_t raw)
{
    return static_cast<float>(raw >> 8) * 0x1p-24f;
}

// The game's random sequence: seeded from a float, uniform single-precision draws.
class RandomSequence {
public:
    void reseed(float seed);
    float next() { return unitFloat(static_cast<std::uint32_t>(engine_())); }

private:
    std::mt19937 engine_;
};

}  // namespace platform
