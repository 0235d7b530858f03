#pragma once

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace platform {

// The part of the runtime services every back end has alike: the time of day,
// the game's random sequence, what unloading means, and that the program ends once.
class SharedRuntime : public Runtime {
public:
    float timeOfDay() override { return secondsSinceMidnight(); }
    void randomize(float seed) override { random_.reseed(seed); }
    float rnd() override { return random_.next(); }

    // Later calls find the program ended already: Quit, then the windows closing
    // on their way out, must not end it again.
    void endProgram() final
    {
        if (ended_)
            return;
        ended_ = true;
        end();
    }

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
    // Closes every window and leaves the event loop, so that no further handler runs.
    virtual void end() = 0;

private:
    RandomSequence random_;
    bool ended_ = false;
};

}  // namespace platform
