#pragma once

#include <functional>

#include "board/colour.h"
#include "board/grid.h"
#include "board/per_panel.h"

namespace board {

// The 25 panel colours: the game's whole state. There is no move counter,
// history or cached verdict beside them.
class Board {
public:
    // Every panel starts as button face, the colour of a fresh panel.
    Board() = default;

    Colour colour(Panel panel) const { return colours_[panel]; }
    void setColour(Panel panel, Colour colour) { colours_[panel] = colour; }

    // Toggles the panel and its orthogonal neighbours.
    void click(Panel panel);

    // Gives every panel a colour from one call of `draw` (uniform on [0, 1)),
    // Picture1 first: below one half is button face, one half and above is red.
    void deal(const std::function<float()>& draw);

    // True when all 25 panels hold exactly `colour`.
    bool isAll(Colour colour) const;

    bool operator==(const Board&) const = default;

private:
    PerPanel<Colour> colours_{Colour::ButtonFace};
};

}  // namespace board
