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

// The colour the win screen's picture shows at its top left corner.
inline bool isOrange(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 100 && qBlue(pixel) < 190;
}

// The grid's size and its panels' pitch in logical pixels.
inline constexpr int kGridWidth = 321;
inline constexpr int kGridHeight = 281;
inline constexpr int kPanelPitchX = 64;
inline constexpr int kPanelPitchY = 56;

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
    return {client.left(), client.bottom() + 1 - kGridHeight * scale, kGridWidth * scale, kGridHeight * scale};
}

inline QPoint cellCentre(QRect grid, int row, int column, int scale)
{
    return grid.topLeft() +
           QPoint(scale * (kPanelPitchX * column + kPanelPitchX / 2), scale * (kPanelPitchY * row + kPanelPitchY / 2));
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
