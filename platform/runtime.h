#pragma once

#include <string_view>

#include "board/grid.h"

namespace platform {

// A window's outer frame rectangle, title bar and borders included, in twips
// (1/1440 inch; 15 twips make one pixel at 96 dots per inch), screen coordinates.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
    bool operator==(const TwipsRect&) const = default;
};

// The program's two windows. Closing the main window through the window system
// ends the program; closing the win screen that way hides it, and the next win
// shows it again.
enum class Form { Form1, frmSplash };

// Everything the game's handlers need from the windowing platform and its
// runtime library. All calls come from the one user-interface thread.
class Runtime {
public:
    virtual ~Runtime() = default;

    // Seconds since local midnight, fraction included.
    virtual float timeOfDay() = 0;
    // Restarts the random sequence from `seed`: the same seed repeats the same draws.
    virtual void randomize(float seed) = 0;
    // The next number of the random sequence, uniform on [0, 1) and never 1.
    virtual float rnd() = 0;

    // Shows the panel's current colour, which has just changed; the board is read when painting.
    virtual void repaintPanel(board::Panel panel) = 0;
    // The keyboard cursor moved from `from` to `to`, or appeared on `to` when both
    // are the same: shows it there and tells assistive technology which panel has the focus.
    virtual void cursorMoved(board::Panel from, board::Panel to) = 0;

    // A modal box with `text` (line breaks are single carriage returns), `title`,
    // an OK button and no icon. While it shows, the windows beneath take no input
    // and Timer1 goes on ticking. It may return before the box is dismissed (a web
    // page cannot wait for it), so a handler calls it as its last step.
    virtual void messageBox(std::string_view text, std::string_view title) = 0;

    // Timer1. While enabled it ticks between other events at the shortest interval
    // the platform gives (asked for 1 ms; Win32 gives no less than 10 ms). Enabling
    // it while it is enabled changes nothing: the ticks keep their rhythm. It stops
    // when the program ends.
    virtual void setTimerEnabled(bool enabled) = 0;

    // Creates the window with its children, not shown; nothing happens when it is
    // loaded already. Each operation below loads the window first.
    virtual void load(Form form) = 0;
    // Destroys the window; a later load creates it anew.
    virtual void unload(Form form) = 0;
    virtual TwipsRect frame(Form form) = 0;
    virtual void setFrame(Form form, TwipsRect frame) = 0;
    virtual void setEnabled(Form form, bool enabled) = 0;
    // Shows the window modeless, on top of the main window.
    virtual void show(Form form) = 0;
    // Makes the window active with the keyboard focus.
    virtual void setFocus(Form form) = 0;

    // Ends the program at once: every window closes and no further handler runs.
    virtual void endProgram() = 0;
};

}  // namespace platform
