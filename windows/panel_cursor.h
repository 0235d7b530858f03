#pragma once

#include <optional>

#include "board/grid.h"
#include "windows/key_press.h"

namespace windows {

// The keys the panel grid answers, once each back end has named them.
enum class GridKey {
    Left,
    Right,
    Up,
    Down,
    // Space and Return: click the panel under the cursor.
    Click,
    // Tab into or within the grid: only shows where the cursor is.
    Tab,
};

// What the panel grid makes of a key press, if anything. Space and Return click,
// once however long they are held, as a held button does; held arrows keep
// moving. A press with Ctrl, Alt or the logo key is never the grid's: those
// chords belong to the menu bar, the window manager, the desktop and screen
// readers (Alt+Space opens the window menu, Ctrl silences speech).
std::optional<GridKey> gridKeyFor(const KeyPress& press);

// The keyboard's place on the grid. It stays hidden until the first key, so a
// player who only uses the mouse never sees it.
class PanelCursor {
public:
    board::Panel panel() const { return board::panelAt(place_); }
    bool shown() const { return shown_; }

    // Shows the cursor and moves it one place for an arrow key, stopping at the edges.
    void press(GridKey key);
    // Moves it to `panel`, which the focus has reached some other way (a click, a
    // screen reader's own move), shown or hidden as it was.
    void moveTo(board::Panel panel) { place_ = board::placeOf(panel); }

private:
    board::Place place_{1, 1};
    bool shown_ = false;
};

}  // namespace windows
