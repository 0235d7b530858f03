#pragma once

namespace windows {

// A key press as a back end receives it, named without the toolkit.
struct KeyPress {
    // Return is either Enter key, the main keyboard's or the keypad's.
    enum class Key { Left, Right, Up, Down, Tab, Space, Return, Other };
    Key key;
    // The key is held down and this press is its repeat.
    bool repeat = false;
    // Held with it. Shift is not among them: it only turns Tab into Backtab.
    bool control = false;
    bool alt = false;
    bool logo = false;
};

}  // namespace windows
