#include "board/board.h"

#include <algorithm>

namespace board {

void Board::click(Panel panel)
{
    for (const Panel toggledPanel : toggleSet(panel))
        setColour(toggledPanel, toggled(colour(toggledPanel)));
}

void Board::deal(const std::function<float()>& draw)
{
    // floor(r * 2) + 1 is 1 exactly when r < 0.5: doubling a float is exact.
    std::ranges::generate(colours_, [&draw] { return draw() < 0.5f ? Colour::ButtonFace : Colour::Red; });
}

bool Board::isAll(Colour colour) const
{
    return std::ranges::all_of(colours_, [colour](Colour c) { return c == colour; });
}

}  // namespace board
