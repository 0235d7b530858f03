#include "platform/random.h"

#include <bit>

namespace platform {

void RandomSequence::reseed(float seed)
{
    // Every bit of the seed matters, so runs started a fraction of a second apart differ.
    engine_.seed(std::bit_cast<std::uint32_t>(seed));
}

}  // namespace platform
