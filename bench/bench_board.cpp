// The board's own operations, as a guard against regressions, reported as rows
// of the benchmarks table.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

#include "board/board.h"

namespace {

void clickPanel(benchmark::State& state)
{
    board::Board board;
    board::Panel panel = 1;
    while (state.KeepRunning()) {
        board.click(panel);
        panel = panel % board::kPanelCount + 1;
        benchmark::DoNotOptimize(board);
    }
}

void deal(benchmark::State& state)
{
    std::minstd_rand random(1);
    board::Board board;
    while (state.KeepRunning()) {
        board.deal([&random] { return static_cast<float>(random() % 1024) / 1024.0f; });
        benchmark::DoNotOptimize(board);
    }
}

// The win poll reads the board twice on every tick.
void poll(benchmark::State& state)
{
    board::Board board;
    board.setColour(25, board::Colour::Red);
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(board.isAll(board::Colour::ButtonFace));
        benchmark::DoNotOptimize(board.isAll(board::Colour::Red));
    }
}

BENCHMARK(clickPanel);
BENCHMARK(deal);
BENCHMARK(poll);

// Prints the median of the repetitions as a table row, with the spread across them.
class RowReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate)
                continue;
            if (run.aggregate_name == "median")
                median_ = run.GetAdjustedRealTime();
            if (run.aggregate_name == "stddev")
                std::printf("| Board: %s | %.1f ns (± %.1f) | — | — | — |\n", run.run_name.function_name.c_str(),
                            median_, run.GetAdjustedRealTime());
        }
    }

private:
    double median_ = 0;
};

}  // namespace

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    RowReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
