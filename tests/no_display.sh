#!/usr/bin/env bash
# Without a usable display the game says so in one line and exits with status 1,
# rather than aborting with a core dump.
set -u
game=$1
failures=0

expect_one_line() {  # description, expected text, command...
    local description=$1 expected=$2
    shift 2
    local output status
    output=$("$@" 2>&1)
    status=$?
    if [ "$status" -ne 1 ] || ! grep -q "$expected" <<<"$output" || [ "$(grep -c 'panelflip:' <<<"$output")" -ne 1 ]; then
        echo "FAIL: $description: status $status, output:"
        echo "$output"
        failures=$((failures + 1))
    else
        echo "PASS: $description"
    fi
}

expect_one_line "no display variable" "panelflip: no display found" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game"
expect_one_line "a display that does not answer" "panelflip: cannot open the display" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97531 "$game"
echo "$((2 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
