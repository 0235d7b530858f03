#pragma once

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace platform {

// The part of the runtime services every back end has alike: the time of day
// and the game's random sequence.
class SharedRuntime : public Runtime {
public:
    float timeOfDay() override { return secondsSinceMidnight(); }
    void randomize(float seed) override { random_.reseed(seed); }
    float rnd() override { return random_.next(); }

private:
    RandomSequence random_;
};

}  // namespace platform
