/*
 * Implements platform::Runtime for tests by answering from state the test sets up front: a queue
 * of draws, a fixed clock, and fixed form frames. Each call the handlers make is turned into a
 * line of text and appended to `calls` through record, which folds repeats. Panel repaints and the
 * timer switch set fields instead of logging, so tests assert them as state rather than as steps.
 * A test scripts draws before triggering a handler and calls forget between phases; forget clears
 * only the log and the repaint set, keeping unused draws and the timer flag.
 */
#pragma once

// A recording stand-in for the platform: it hands out scripted draws and a fixed
// time of day. What the handlers ask for goes into a log that reads like a script;
// the repainted panels and the timer are state, not steps, and are kept as such.

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace fixtures {

class FakeRuntime : public platform::Runtime {
public:
    // The logged calls in order; consecutive equal calls fold into one entry "call xN".
    std::vector<std::string> calls;
    // Consumed front first by rnd; script appends to the back, so several script calls queue up in
    // order.
    std::deque<float> draws;
    float clock = 45296.5f;
    platform::TwipsRect form1Frame{1500, 3000, 4905, 5160};
    std::set<board::Panel> repainted;
    bool timerEnabled = false;

    void script(const std::vector<float>& more) { draws.insert(draws.end(), more.begin(), more.end()); }
    void forget()
    {
        calls.clear();
        repainted.clear();
    }

    float timeOfDay() override
    {
        record("timeOfDay");
        return clock;
    }
    void randomize(float seed) override
    {
        std::ostringstream text;
        text << "randomize " << seed;
        record(text.str());
    }
    float rnd() override
    {
        record("rnd");
        // An exhausted queue fails the test but still returns 0, letting the handler run on so the
        // rest of the log can be read.
        if (draws.empty()) {
            ADD_FAILURE() << "the handler drew more numbers than the test scripted";
            return 0.0f;
        }
        const float draw = draws.front();
        draws.pop_front();
        return draw;
    }
    void repaintPanel(board::Panel panel) override { repainted.insert(panel); }
    void cursorMoved(board::Panel from, board::Panel to) override
    {
        record("cursor " + std::to_string(from) + " to " + std::to_string(to));
    }
    void messageBox(std::string_view text, std::string_view title) override
    {
        record("messageBox " + std::string(title) + ": " + std::string(text));
    }
    void setTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    void load(platform::Form form) override { record("load " + name(form)); }
    void unload(platform::Form form) override { record("unload " + name(form)); }
    platform::TwipsRect frame(platform::Form form) override
    {
        record("frame " + name(form));
        // Every form other than Form1 gets the same fixed rectangle; only Form1's frame is
        // adjustable through form1Frame.
        return form == platform::Form::Form1 ? form1Frame : platform::TwipsRect{0, 0, 4845, 4755};
    }
    void setFrame(platform::Form form, platform::TwipsRect r) override
    {
        record("setFrame " + name(form) + " " + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
               std::to_string(r.width) + "x" + std::to_string(r.height));
    }
    void setEnabled(platform::Form form, bool enabled) override
    {
        record("setEnabled " + name(form) + (enabled ? " true" : " false"));
    }
    void show(platform::Form form) override { record("show " + name(form)); }
    void setFocus(platform::Form form) override { record("setFocus " + name(form)); }
    void endProgram() override { record("endProgram"); }

private:
    // Any form that is not Form1 is named frmSplash.
    static std::string name(platform::Form form) { return form == platform::Form::Form1 ? "Form1" : "frmSplash"; }

    // Consecutive identical calls fold into one entry: "rnd", "rnd" becomes "rnd x2", and a third
    // "rnd" sees the prefix "rnd x" and becomes "rnd x3".
    void record(const std::string& call)
    {
        if (!calls.empty()) {
            std::string& last = calls.back();
            if (last == call) {
                last = call + " x2";
                return;
            }
            const std::string folded = call + " x";
            // Reached once an entry already carries a count; the number after the prefix is parsed
            // and incremented.
            if (last.starts_with(folded)) {
                last = folded + std::to_string(std::stoi(last.substr(folded.size())) + 1);
                return;
            }
        }
        calls.push_back(call);
    }
};

}  // namespace fixtures
