#!/usr/bin/env bash
# Plays the game through the desktop's accessibility bus, as a screen reader does,
# in a private X server and a private session bus; nothing of the desktop running
# this is touched. Usage: screen_reader.sh GAME SOLVER TITLE
source "$(dirname "$0")/../../scripts/xsession.sh"
set -u
here=$(cd "$(dirname "$0")" && pwd)

if [ "$1" != --on-private-bus ]; then
    start_x_session 1024x768
    # The bus, and the accessibility bus it starts, end with this command.
    dbus-run-session -- "$0" --on-private-bus "$1" "$2" "$3"
    exit
fi
game=$2 solver=$3 title=$4
# What a screen reader says when it starts: applications then describe themselves on the bus.
dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true \
    >/dev/null || { echo "screen_reader: no accessibility bus (at-spi2-core)" >&2; exit 1; }
"$game" &
game_pid=$!
timeout 240 /usr/bin/python3 "$here/screen_reader.py" "$title" "$solver"
status=$?
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
exit $status
