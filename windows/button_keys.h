#pragma once

#include "windows/key_press.h"

namespace windows {

// How a push button with the keyboard answers it, on every back end: Space
// presses it as the key comes up, Return as it goes down; Escape and the rest
// are not a button's. Only a press that begins on the button counts: a key held
// down elsewhere (on the board, as the winning click brought up the win screen)
// presses nothing with its repeats or its release. Chords with Ctrl, Alt or the
// logo key are never a button's.
class ButtonKeys {
public:
    // A key goes down, or repeats, on the button: whether that presses it.
    bool keyDown(const KeyPress& press);
    // A key comes up on the button: whether that presses it. A toolkit that
    // reports a held key's repeats as releases too passes those with `repeat`.
    bool keyUp(const KeyPress& release);
    // Space went down on the button and is held: it shows pressed.
    bool held() const { return spaceHeld_; }
    // The keyboard went elsewhere: a press begun on the button ends there.
    void focusLeft() { spaceHeld_ = false; }

private:
    bool spaceHeld_ = false;
};

}  // namespace windows
