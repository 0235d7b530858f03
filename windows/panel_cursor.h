#pragma once

#include "board/grid.h"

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

// The keyboard's place on the grid. It stays hidden until the first key, so a
// player who only uses the mouse never sees it.
class PanelCursor {
public:
    board::Panel panel() const { return board::panelAt(place_); }
    bool shown() const { return shown_; }

    // Shows the cursor and moves it one place for an arrow key, stopping at the edges.
    void press(GridKey key);

private:
    board::Place place_{1, 1};
    bool shown_ = false;
};

}  // namespace windows
