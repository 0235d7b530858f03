#!/usr/bin/env bash
# Runs the built benchmarks in a private X server and writes the Markdown report.
# Usage: run.sh BUILD_DIR OUTPUT. BENCH_QUICK=1 runs each figure once and briefly:
# a smoke run that keeps the benchmarks working, with figures that mean nothing.
source "$(dirname "$0")/../scripts/xsession.sh"
set -eu
build=$1 out=$2
if [ "${BENCH_QUICK:-0}" = 1 ]; then
    runs=1 idle=1 cycles=2 clicks=20 board_time=0.01 repetitions=2
else
    runs=15 idle=10 cycles=200 clicks=10000 board_time=0.5 repetitions=5
fi
start_x_session 1280x1024

{
    echo "# Benchmarks"
    echo
    echo "Made by \`scripts/bench\` on $(date -u '+%Y-%m-%d %H:%M UTC'), on $(nproc) cores of" \
        "$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), in Xvfb with openbox."
    echo "The floor is a bare Qt 6 Widgets program that opens one empty window of the game's size;"
    echo "a second floor shows one line of text in it, which costs what any window with a menu bar"
    echo "pays for its fonts. The floors and the game are measured the same way from outside, in turn."
    echo "Each figure is the median, with the lowest and highest run in brackets."
    echo "What each change did to these figures, before and after, is kept in"
    echo "[benchmark-history.md](benchmark-history.md), which \`scripts/bench\` leaves as it is."
    echo
    echo "| figure | game | floor | target | met |"
    echo "|---|---|---|---|---|"
    "$build/bench/bench_desktop" "$build/platform/qt/panelflip" "$build/bench/bench_floor" "$runs" "$idle"
    "$build/bench/bench_inprocess" "$cycles" "$clicks"
    "$build/bench/bench_first_win" "$runs"
    "$build/bench/bench_board" --benchmark_min_time="$board_time" --benchmark_repetitions="$repetitions" \
        --benchmark_report_aggregates_only=true
} >"$out.partial"
mv "$out.partial" "$out"
# A row per figure.
rows=$(grep -c '^| [^-f]' "$out")
echo "wrote $out: $rows figures"
[ "$rows" -ge 14 ]
