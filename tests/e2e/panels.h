#pragma once

// The board as a player sees it: 25 cells counted row by row from the top left
// (bit row * 5 + column, both from 0), and the moves that solve it.

#include <QtGlobal>

#include <array>
#include <optional>
#include <utility>

namespace panels {

using Cells = quint32;

inline constexpr int kSide = 5;
inline constexpr Cells kAll = (1u << 25) - 1;

constexpr Cells cell(int row, int column)
{
    return 1u << (row * kSide + column);
}

// A click at (row, column) flips that cell and its neighbours above, below, left and right.
constexpr Cells cross(int row, int column)
{
    Cells cells = cell(row, column);
    if (row > 0)
        cells |= cell(row - 1, column);
    if (row < kSide - 1)
        cells |= cell(row + 1, column);
    if (column > 0)
        cells |= cell(row, column - 1);
    if (column < kSide - 1)
        cells |= cell(row, column + 1);
    return cells;
}

// The cells to click to turn `red` into `target`, by Gaussian elimination over GF(2);
// none when no sequence of clicks gets there.
inline std::optional<Cells> solve(Cells red, Cells target)
{
    // Row q: which clicks flip cell q (the cross is symmetric), and in bit 25 whether q must flip.
    std::array<quint64, 25> rows{};
    for (int q = 0; q < 25; ++q)
        rows[q] = cross(q / kSide, q % kSide) | (quint64(((red ^ target) >> q) & 1u) << 25);
    std::array<int, 25> pivotRow{};
    int rank = 0;
    for (int column = 0; column < 25; ++column) {
        pivotRow[column] = -1;
        int pivot = rank;
        while (pivot < 25 && !((rows[pivot] >> column) & 1u))
            ++pivot;
        if (pivot == 25)
            continue;
        std::swap(rows[pivot], rows[rank]);
        for (int other = 0; other < 25; ++other)
            if (other != rank && ((rows[other] >> column) & 1u))
                rows[other] ^= rows[rank];
        pivotRow[column] = rank++;
    }
    for (int row = rank; row < 25; ++row)
        if ((rows[row] >> 25) & 1u)
            return std::nullopt;
    Cells clicks = 0;
    for (int column = 0; column < 25; ++column)
        if (pivotRow[column] >= 0 && ((rows[pivotRow[column]] >> 25) & 1u))
            clicks |= 1u << column;
    return clicks;
}

}  // namespace panels
