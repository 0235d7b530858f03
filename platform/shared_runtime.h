#pragma once

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace platform {

// The part of the runtime services every back end has alike: the time of day,
// the game's random sequence, and what unloading means.
class SharedRuntime : public Runtime {
public:
    float timeOfDay() override { return secondsSinceMidnight(); }
    void randomize(float seed) override { random_.reseed(seed); }
    float rnd() override { return random_.next(); }

    // Unloading the main window ends the program.
    void unload(Form form) final
    {
        if (form == Form::Form1)
            endProgram();
        else
            unloadSplash();
    }

protected:
    virtual void unloadSplash() = 0;

private:
    RandomSequence random_;
};

}  // namespace platform
