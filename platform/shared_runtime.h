#pragma once

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace platform {

// The rules every back end lives by, kept here once: the time of day and the
// game's random sequence, Timer1's life, the win screen loaded before anything is
// done with it, what unloading means, and that the program ends once. A back end
// provides the primitives below, each called only when it has something to do.
class SharedRuntime : public Runtime {
public:
    float timeOfDay() override { return secondsSinceMidnight(); }
    void randomize(float seed) override { random_.reseed(seed); }
    float rnd() override { return random_.next(); }

    // Enabling the running timer does not start its period over, so it keeps its rhythm.
    void setTimerEnabled(bool enabled) final
    {
        if (enabled == timerEnabled_)
            return;
        timerEnabled_ = enabled;
        if (enabled)
            startTimer();
        else
            stopTimer();
    }

    void load(Form form) final
    {
        if (form == Form::frmSplash && !splashLoaded_) {
            createSplash();
            splashLoaded_ = true;
        }
    }

    // Unloading the main window ends the program.
    void unload(Form form) final
    {
        if (form == Form::Form1) {
            endProgram();
        } else if (splashLoaded_) {
            splashLoaded_ = false;
            destroySplash();
        }
    }

    TwipsRect frame(Form form) final
    {
        load(form);
        return windowFrame(form);
    }
    void setFrame(Form form, TwipsRect frame) final
    {
        load(form);
        placeWindow(form, frame);
    }
    void setEnabled(Form form, bool enabled) final
    {
        load(form);
        enableWindow(form, enabled);
    }
    void show(Form form) final
    {
        load(form);
        showWindow(form);
    }
    void setFocus(Form form) final
    {
        load(form);
        focusWindow(form);
    }

    // Timer1 stops first, so that no tick comes on the way out. Later calls find the
    // program ended already: Quit, then the windows closing on their way out, must
    // not end it again.
    void endProgram() final
    {
        if (ended_)
            return;
        ended_ = true;
        setTimerEnabled(false);
        end();
    }

protected:
    // Timer1 at the shortest interval the platform gives, ticking Form1's Timer1_Timer.
    virtual void startTimer() = 0;
    virtual void stopTimer() = 0;

    // The win screen's window with its children, not shown; and gone again.
    virtual void createSplash() = 0;
    virtual void destroySplash() = 0;

    // The window operations, on a window that is loaded.
    virtual TwipsRect windowFrame(Form form) = 0;
    virtual void placeWindow(Form form, TwipsRect frame) = 0;
    virtual void enableWindow(Form form, bool enabled) = 0;
    virtual void showWindow(Form form) = 0;
    virtual void focusWindow(Form form) = 0;

    // Closes every window and leaves the event loop, so that no further handler runs.
    virtual void end() = 0;

private:
    RandomSequence random_;
    bool timerEnabled_ = false;
    bool splashLoaded_ = false;
    bool ended_ = false;
};

}  // namespace platform
