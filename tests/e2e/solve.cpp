// The clicks that make a board one colour, for a test that plays in another
// language. Usage: solve BOARD, where BOARD has 25 characters row by row from the
// top left, 'R' red and '.' grey. Prints the cells to click as "row,column" lines
// counted from 1, and exits 1 when no clicks make the board one colour.

#include <cstdio>
#include <cstring>

#include "panels.h"

int main(int argc, char** argv)
{
    if (argc != 2 || std::strlen(argv[1]) != 25) {
        std::fprintf(stderr, "usage: solve BOARD (25 characters, 'R' red, '.' grey)\n");
        return 2;
    }
    panels::Cells red = 0;
    for (int at = 0; at < 25; ++at) {
        if (argv[1][at] == 'R')
            red |= 1u << at;
    }
    // All grey, or else all red.
    std::optional<panels::Cells> clicks = panels::solve(red, 0);
    if (!clicks)
        clicks = panels::solve(red, panels::kAll);
    if (!clicks)
        return 1;
    for (int at = 0; at < 25; ++at) {
        if ((*clicks >> at) & 1u)
            std::printf("%d,%d\n", at / panels::kSide + 1, at % panels::kSide + 1);
    }
    return 0;
}
