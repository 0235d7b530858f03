#!/usr/bin/env bash
# Starved of address space, the game either plays or says in one line what
# stopped it, with status 1: never a hang, never a second line. The limits are
# found rather than fixed, so that they follow this machine's libraries: from the
# least in which the game starts at all to a fifth over the least in which it plays.
# Usage: starved_memory.sh GAME [LIMITS [STARTS]]
source "$(dirname "$0")/../../scripts/xsession.sh"
source "$(dirname "$0")/check.sh"
set -u
game=$1 limits=${2:-10} tries=${3:-5}
title=$("$game" --version | sed 's/ / v/')
start_x_session 1024x768

# Starts the game under a limit of `kilobytes` and prints what came of it:
# plays, said (one line, status 1), or what went wrong.
outcome() {  # kilobytes
    local log=$scratch/game.log pid status
    bash -c "ulimit -v $1; exec \"\$0\"" "$game" >"$log" 2>&1 &
    pid=$!
    if window_shows "$title" "$pid"; then
        kill "$pid"
        wait "$pid"
        # Qt's warnings of what it did without are no concern once the game plays.
        echo plays
        return
    fi
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid"
        wait "$pid"
        echo "hung: no window and no exit in $patience s; said: $(head -c 300 "$log")"
        return
    fi
    wait "$pid"
    status=$?
    if [ "$status" -eq 1 ] && [ "$(wc -l <"$log")" -eq 1 ] && grep -q '^panelflip: ' "$log"; then
        echo "said: $(cat "$log")"
    else
        echo "status $status, said: $(head -c 300 "$log")"
    fi
}

# The least address space, in kilobytes, in which `works` passes, found by halving
# between `low` (fails) and `high` (passes).
least() {  # low, high, works...
    local low=$1 high=$2 middle
    shift 2
    while [ $((high - low)) -gt 1000 ]; do
        middle=$(((low + high) / 2))
        if "$@" "$middle"; then high=$middle; else low=$middle; fi
    done
    echo "$high"
}
answers_version() { { bash -c "ulimit -v $1; exec \"\$0\" --version" "$game"; } >/dev/null 2>&1; }
starts_and_plays() { [ "$(outcome "$1")" = plays ]; }
# Where the loader maps the game and its libraries and the game answers --version;
# and where it shows its window (near there it may or may not, start by start).
starts=$(least 1000 4000000 answers_version)
plays_from=$(least "$starts" 4000000 starts_and_plays)
echo "the game starts in $starts kB of address space and plays in $plays_from kB"

sweep() {
    local failures=0 step limit try result said
    for ((step = 0; step < limits; step++)); do
        limit=$((starts + (plays_from * 6 / 5 - starts) * step / (limits - 1)))
        said=""
        for ((try = 0; try < tries; try++)); do
            result=$(outcome "$limit")
            case $result in
            plays) said+=" plays" ;;
            said:*) said+=" said" ;;
            *) said+=" FAILED"; failures=$((failures + 1)); echo "$limit kB: $result" ;;
            esac
        done
        echo "$limit kB:$said"
    done
    [ "$failures" -eq 0 ]
}
check "$((limits * tries)) starts, each plays or says why in one line" sweep
cat "$check_log"
checks_summary
