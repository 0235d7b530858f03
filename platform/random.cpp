#include "platform/random.h"

#include <cstdint>
#include <cstring>

namespace platform {

void RandomSequence::reseed(float seed)
{
    // Every bit of the seed matters, so runs started a fraction of a second apart differ.
    // Copied: std::bit_cast is missing from libc++ 13, the oldest library the game is built with.
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof seed);
    std::memcpy(&bits, &seed, sizeof bits);
    engine_.seed(bits);
}

}  // namespace platform
