#!/usr/bin/env bash
# What the game says when it will not play: its two answers to the command line,
# and one clear line with status 1, never a hang, an abort or a window nobody can
# play, when an argument, a setting, the display or the machine is wrong.
# Usage: start_up.sh GAME VERSION
source "$(dirname "$0")/../scripts/xsession.sh"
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
check "a display that does not answer" answers --line 1 "panelflip: cannot open the display: could not connect" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97531 "$game"
check "a platform plugin that does not exist" answers --line 1 \
    "panelflip: cannot open the display: Could not find the Qt platform plugin \"nowhere\"" \
    env QT_QPA_PLATFORM=nowhere "$game"
# Only where the machine has no such device, as in a container: there these fail.
[ -e /dev/dri ] || check "the eglfs platform without a graphics device" answers --line 1 \
    "panelflip: cannot open the display: Could not find DRM device" env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=eglfs "$game"
[ -e /dev/fb0 ] || check "the linuxfb platform without a frame buffer" answers --line 1 \
    "panelflip: cannot open the display: the linuxfb platform found no screen" env QT_QPA_PLATFORM=linuxfb "$game"

# Settings that would leave the window invisible or enormous are refused before any window.
for setting in QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=nan QT_SCALE_FACTOR=inf QT_SCALE_FACTOR=-1 QT_SCALE_FACTOR=0.01 \
    QT_SCALE_FACTOR=1000 QT_SCALE_FACTOR=2x QT_FONT_DPI=100000 QT_FONT_DPI=0; do
    check "$setting is refused" answers --line 1 "panelflip: $setting would not show a playable window: use a number from" \
        env "$setting" QT_QPA_PLATFORM=offscreen "$game"
done
check "a hard limit of 8 open files is refused" answers --line 1 \
    "panelflip: only 8 files may be open at once; the game needs 64" \
    env QT_QPA_PLATFORM=offscreen bash -c 'ulimit -n 8; exec "$0"' "$game"

# In an X server with a 24-bit screen and an 8-bit one.
start_x_session 1024x768 -screen 1 800x600x8
# Runs the command for three seconds: passes when the game is still running then
# and has said nothing of its own.
plays() {  # command...
    local output
    output=$(timeout 3 "$@" 2>&1)
    local status=$?
    echo "status $status, output:"
    echo "$output"
    [ "$status" -eq 124 ] && ! grep -q 'panelflip:' <<<"$output"
}
for setting in QT_SCALE_FACTOR=1 QT_SCALE_FACTOR=1.25 QT_SCALE_FACTOR=1.5 QT_SCALE_FACTOR=2 QT_SCALE_FACTOR=3 \
    QT_FONT_DPI=96 QT_FONT_DPI=144; do
    check "$setting plays" plays env "$setting" "$game"
done
check "an 8-bit screen is refused" answers --line 1 \
    "panelflip: the screen shows 8-bit colour; the game needs at least 16-bit colour" env "DISPLAY=$DISPLAY.1" "$game"
check "a soft limit of 8 open files is raised" plays bash -c 'ulimit -Sn 8; exec "$0"' "$game"
# Starved of address space, the game either cannot load at all or says what stopped it:
# never a crash, an abort or a window that does not answer.
starved() {  # kilobytes of address space
    local output status
    output=$(bash -c "ulimit -v $1; exec timeout 5 \"\$0\"" "$game" 2>&1)
    status=$?
    echo "status $status, output:"
    echo "$output"
    case $status in
    1) [ "$(grep -c '^panelflip: ' <<<"$output")" -eq 1 ] ;;
    127) grep -q 'error while loading shared libraries' <<<"$output" ;;
    124) ! grep -q 'Thread creation error' <<<"$output" ;;
    *) false ;;
    esac
}
# AddressSanitizer reserves terabytes of address space for itself, so a sanitizer
# build cannot run under any such limit.
if [ "${ADDRESS_SANITIZER:-0}" = 0 ]; then
    for kilobytes in 60000 80000 100000 120000 160000; do
        check "$((kilobytes / 1000)) MB of address space" starved "$kilobytes"
    done
fi
checks_summary
