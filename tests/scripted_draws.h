#pragma once

// A back end's real runtime with its random source scripted and its clock fixed,
// so a test decides every board it plays on.

#include <deque>
#include <utility>
#include <vector>

#include "board_text.h"

namespace fixtures {

// Boards the game tests play on. All red but for Picture7's set: clicking Picture7 solves it.
inline const board::Board kOneClickFromRed = boardFromRows({"RR.RR", "R...R", "RR.RR", "RRRRR", "RRRRR"});
// Unsolved, and not one click from solved: what a test deals behind a win.
inline const board::Board kNext = boardFromRows({"R.R..", ".RR.R", "....R", "RR...", "..R.R"});

template <typename Runtime>
class Scripted : public Runtime {
public:
    template <typename... Arguments>
    explicit Scripted(Arguments&&... arguments) : Runtime(std::forward<Arguments>(arguments)...)
    {
    }

    std::deque<float> draws;

    // The next deal gives `board`.
    void script(const board::Board& board)
    {
        const std::vector<float> more = drawsFor(board);
        draws.insert(draws.end(), more.begin(), more.end());
    }

    float timeOfDay() override { return 1000.0f; }

    // Past the script, the real sequence takes over, seeded from the fixed clock.
    float rnd() override
    {
        if (draws.empty())
            return Runtime::rnd();
        const float draw = draws.front();
        draws.pop_front();
        return draw;
    }
};

}  // namespace fixtures
