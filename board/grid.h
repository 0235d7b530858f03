#pragma once

#include <array>
#include <span>

namespace board {

// A panel is named by its number, 1 to 25, as in Picture1 … Picture25.
using Panel = int;

inline constexpr int kSide = 5;
inline constexpr int kPanelCount = kSide * kSide;

// Every panel, Picture1 first.
inline constexpr std::array<Panel, kPanelCount> kPanels = [] {
    std::array<Panel, kPanelCount> panels{};
    for (int i = 0; i < kPanelCount; ++i)
        panels[static_cast<std::size_t>(i)] = i + 1;
    return panels;
}();

// Row and column in the grid, both counted from 1 at the top left.
struct Place {
    int row;
    int column;
    bool operator==(const Place&) const = default;
};

// The numbering is not row-major: the first four columns hold panels 1 to 20
// row by row, and the fifth column holds 21 to 25 from top to bottom.
constexpr Place placeOf(Panel panel)
{
    if (panel > 20)
        return {panel - 20, 5};
    return {(panel - 1) / 4 + 1, (panel - 1) % 4 + 1};
}

constexpr Panel panelAt(Place place)
{
    if (place.column == 5)
        return 20 + place.row;
    return (place.row - 1) * 4 + place.column;
}

// The panels a click on `panel` toggles, in the order the click toggles them:
// the panel itself and its neighbours above, below, left and right inside the grid.
std::span<const Panel> toggleSet(Panel panel);

}  // namespace board
