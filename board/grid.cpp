#include "board/grid.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "board/per_panel.h"

namespace board {
namespace {

// One row per panel, Picture1 first; a 0 ends a set shorter than five.
// clang-format off
constexpr PerPanel<std::array<Panel, 5>> kToggleOrder{{{
    {1, 2, 5},
    {2, 1, 3, 6},
    {2, 4, 3, 7},
    {8, 4, 3, 21},
    {5, 1, 6, 9},
    {2, 6, 5, 7, 10},
    {3, 6, 8, 7, 11},
    {12, 4, 8, 7, 22},
    {9, 13, 5, 10},
    {9, 6, 11, 14, 10},
    {12, 11, 15, 7, 10},
    {12, 8, 11, 16, 23},
    {9, 13, 14, 17},
    {13, 14, 15, 18, 10},
    {11, 14, 15, 16, 19},
    {12, 16, 15, 20, 24},
    {13, 17, 18},
    {14, 17, 18, 19},
    {15, 18, 19, 20},
    {16, 19, 20, 25},
    {4, 21, 22},
    {21, 8, 22, 23},
    {22, 12, 23, 24},
    {16, 23, 24, 25},
    {24, 20, 25},
}}};
// clang-format on

}  // namespace

std::span<const Panel> toggleSet(Panel panel)
{
    assert(panel >= 1 && panel <= kPanelCount);
    const auto& row = kToggleOrder[panel];
    return {row.begin(), std::find(row.begin(), row.end(), 0)};
}

}  // namespace board
