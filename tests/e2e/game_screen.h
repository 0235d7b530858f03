#pragma once

// The game's grid as a player sees it on the screen: where it lies in the main
// window and which panels show red. Sizes are the layout's logical pixels times
// the screen's scale.

#include <QImage>
#include <QRect>
#include <QSet>
#include <QStringList>

#include "panels.h"

inline bool isRed(QRgb pixel)
{
    return pixel == qRgb(255, 0, 0);
}

// What the grid shows: which cells are red, and every other colour seen.
struct SeenBoard {
    panels::Cells red = 0;
    QSet<QRgb> others;

    // A board of one other colour beside red: painted, and nothing over it.
    bool isClear() const { return others.size() == 1; }

    QString text() const
    {
        QStringList rows;
        for (int row = 0; row < panels::kSide; ++row) {
            QString line;
            for (int column = 0; column < panels::kSide; ++column)
                line += (red & panels::cell(row, column)) ? 'R' : '.';
            rows << line;
        }
        return rows.join('/');
    }
};

// The grid sits at the bottom of the main window's client area, right under the menu bar.
inline QRect gridOf(QRect client, int scale)
{
    return {client.left(), client.bottom() + 1 - 281 * scale, 321 * scale, 281 * scale};
}

inline QPoint cellCentre(QRect grid, int row, int column, int scale)
{
    return grid.topLeft() + QPoint(scale * (64 * column + 32), scale * (56 * row + 28));
}

inline SeenBoard readBoard(const QImage& screen, QRect grid, int scale)
{
    SeenBoard board;
    for (int row = 0; row < panels::kSide; ++row) {
        for (int column = 0; column < panels::kSide; ++column) {
            const QRgb pixel = screen.pixel(cellCentre(grid, row, column, scale));
            if (isRed(pixel))
                board.red |= panels::cell(row, column);
            else
                board.others.insert(pixel);
        }
    }
    return board;
}
