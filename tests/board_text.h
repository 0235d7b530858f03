#pragma once

// Boards in fixtures: one string per grid row, top row first, so a fixture reads
// like the window. 'R' is red, '.' button face, 'G' a word that is neither (green).

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/board.h"

namespace fixtures {

inline constexpr auto kForeign = static_cast<board::Colour>(0x0000FF00);

inline board::Board boardFromRows(std::initializer_list<const char*> rows)
{
    assert(rows.size() == board::kSide);
    board::Board board;
    int row = 1;
    for (const char* text : rows) {
        for (int column = 1; column <= board::kSide; ++column) {
            const char cell = text[column - 1];
            assert(cell == 'R' || cell == '.' || cell == 'G');
            const board::Colour colour = cell == 'R' ? board::Colour::Red
                                         : cell == '.' ? board::Colour::ButtonFace
                                                       : kForeign;
            board.setColour(board::panelAt({row, column}), colour);
        }
        ++row;
    }
    return board;
}

// The same notation, rows joined by '/', for readable comparisons.
inline std::string rowsOf(const board::Board& board)
{
    std::string text;
    for (int row = 1; row <= board::kSide; ++row) {
        if (row > 1)
            text += '/';
        for (int column = 1; column <= board::kSide; ++column) {
            const board::Colour colour = board.colour(board::panelAt({row, column}));
            text += colour == board::Colour::Red ? 'R' : colour == board::Colour::ButtonFace ? '.' : 'G';
        }
    }
    return text;
}

// The 25 draws from which a deal produces `board` (which holds game colours only).
inline std::vector<float> drawsFor(const board::Board& board)
{
    std::vector<float> draws(board::kPanelCount);
    std::ranges::transform(board::kPanels, draws.begin(), [&board](board::Panel panel) {
        return board.colour(panel) == board::Colour::Red ? 0.75f : 0.25f;
    });
    return draws;
}

inline board::Board uniformBoard(board::Colour colour)
{
    board::Board board;
    for (const board::Panel panel : board::kPanels)
        board.setColour(panel, colour);
    return board;
}

}  // namespace fixtures
