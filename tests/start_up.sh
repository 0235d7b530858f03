#!/usr/bin/env bash
# What the game says when it will not play: its two answers to the command line,
# and one clear line, never Qt's abort, when an argument or the display is wrong.
# Usage: start_up.sh GAME VERSION
source "$(dirname "$0")/check.sh"
set -u
game=$1 version=$2

# Runs the game: passes when it exits with `status` and its output is `expected`,
# or with `--line`, one line that starts with `expected`.
answers() {  # [--line] status, expected, command...
    local one_line=false
    [ "$1" = --line ] && { one_line=true; shift; }
    local expected_status=$1 expected=$2
    shift 2
    local output status
    output=$(timeout 20 "$@" 2>&1)
    status=$?
    echo "status $status, output:"
    echo "$output"
    [ "$status" -eq "$expected_status" ] || return 1
    if $one_line; then
        [ "$(wc -l <<<"$output")" -eq 1 ] && [[ "$output" == "$expected"* ]]
    else
        [ "$output" = "$expected" ]
    fi
}

check "--version names the version" answers 0 "Panelflip $version" "$game" --version
check "--help prints the usage" answers 0 "Usage: panelflip [--help | --version]
A puzzle of 25 panels: a click flips a panel and its neighbours; make them one colour." "$game" --help

# Qt's own options are refused before any window opens, with a display or without.
refused="panelflip: unknown argument"
check "Qt's -qwindowtitle is refused" answers --line 2 "$refused '-qwindowtitle'" \
    env QT_QPA_PLATFORM=offscreen "$game" -qwindowtitle Hello
check "Qt's -platform is refused" answers --line 2 "$refused '-platform'" \
    env QT_QPA_PLATFORM=offscreen "$game" -platform offscreen
check "an argument after --version is refused" answers --line 2 "$refused 'extra'" "$game" --version extra
check "a file name is refused" answers --line 2 "$refused 'board.txt'" "$game" board.txt

check "no display variable" answers --line 1 "panelflip: no display found" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game"
check "a display that does not answer" answers --line 1 "panelflip: cannot open the display" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97531 "$game"
checks_summary
