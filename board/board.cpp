/*
 * Implements Board's click, deal and solved check over the colours_ array, with the panels a click
 * flips taken from toggleSet.
 */
#include "board/board.h"

#include <algorithm>

namespace board {

void Board::click(Panel panel)
{
    // Each panel in the set is flipped exactly once, in the set's order.
    for (const Panel toggledPanel : toggleSet(panel))
        setColour(toggledPanel, toggled(colour(toggledPanel)));
}

void Board::deal(const std::function<float()>& draw)
{
    // generate walks the storage in panel order, Picture1 first, and calls draw once per panel.
    std::generate(colours_.begin(), colours_.end(),
                  [&draw] { return draw() < 0.5f ? Colour::ButtonFace : Colour::Red; });
}

bool Board::isAll(Colour colour) const
{
    return std::all_of(colours_.begin(), colours_.end(), [colour](Colour c) { return c == colour; });
}

}  // namespace board
