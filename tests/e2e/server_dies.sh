#!/usr/bin/env bash
# The X server dies under a running game: the game ends, with status 1
# and Qt's or Xlib's word on the broken connection, and (in a sanitizer build)
# with no leak of its own.
# Usage: server_dies.sh GAME VERSION
source "$(dirname "$0")/../../scripts/xsession.sh"
source "$(dirname "$0")/../checks/check.sh"
set -u
game=$1 version=$2
start_x_session 1024x768
output=$x_runtime_dir/game.log
"$game" >"$output" 2>&1 &
pid=$!
shown() { xwininfo -root -tree | grep -q '"Panelflip v'"$version"'"'; }
check "the game opens its window" wait_until "the game's window" shown
kill "${x_pids[0]}"
ended() { ! kill -0 "$pid"; }
check "the game ends with the X server" wait_until "the game to end" ended
wait "$pid"
status=$?
check "with status 1" test "$status" -eq 1
# Whichever of the two notices first says so: Qt in one line, Xlib in two.
check "saying why, and nothing else" bash -c "cat '$output'; test \$(grep -vc '^\$' '$output') -le 2 &&
    grep -qE 'X11 connection broke|fatal IO error .* on X server' '$output'"
checks_summary
