#!/usr/bin/env bash
# What the game says when it will not play: its two answers to the command line,
# and one clear line, never Qt's abort, when an argument or the display is wrong.
# Usage: start_up.sh GAME VERSION
source "$(dirname "$0")/check.sh"
set -u
game=$1 version=$2

# Runs the command; passes when it exits with `status` and prints exactly the given lines.
prints() {  # status, expected output, command...
    local expected_status=$1 expected=$2
    shift 2
    local output status
    output=$(timeout 20 "$@" 2>&1)
    status=$?
    echo "status $status, output:"
    echo "$output"
    [ "$status" -eq "$expected_status" ] && [ "$output" = "$expected" ]
}
# The same, for an error: one line starting with `start`.
fails_with() {  # status, start of the line, command...
    local expected_status=$1 start=$2
    shift 2
    local output status
    output=$(timeout 20 "$@" 2>&1)
    status=$?
    echo "status $status, output:"
    echo "$output"
    [ "$status" -eq "$expected_status" ] && [ "$(wc -l <<<"$output")" -eq 1 ] && [[ "$output" == "$start"* ]]
}

check "--version names the version" prints 0 "Panelflip $version" "$game" --version
check "--help prints the usage" prints 0 "Usage: panelflip [--help | --version]
A puzzle of 25 panels: a click flips a panel and its neighbours; make them one colour." "$game" --help

# Qt's own options are refused before any window opens, with a display or without.
refused="panelflip: unknown argument"
check "Qt's -qwindowtitle is refused" fails_with 2 "$refused '-qwindowtitle'" \
    env QT_QPA_PLATFORM=offscreen "$game" -qwindowtitle Hello
check "Qt's -platform is refused" fails_with 2 "$refused '-platform'" \
    env QT_QPA_PLATFORM=offscreen "$game" -platform offscreen
check "an argument after --version is refused" fails_with 2 "$refused 'extra'" "$game" --version extra
check "a file name is refused" fails_with 2 "$refused 'board.txt'" "$game" board.txt

check "no display variable" fails_with 1 "panelflip: no display found" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game"
check "a display that does not answer" fails_with 1 "panelflip: cannot open the display" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97531 "$game"
checks_summary
