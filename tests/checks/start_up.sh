#!/usr/bin/env bash
# What the game does with its command line and the set-up it starts in. It plays
# wherever Qt shows a playable window, Qt's own options and settings read as Qt
# reads them; otherwise it says why in one line, with status 1 (2 for an argument
# it does not take): never a hang, an abort or a window nobody can play.
# Usage: start_up.sh GAME VERSION REFUSE_SETRLIMIT_LIBRARY
source "$(dirname "$0")/../../scripts/xsession.sh"
source "$(dirname "$0")/check.sh"
set -u
game=$1 version=$2 refuse_setrlimit=$3

# Runs the game: passes when it exits with `status` and its output is `expected`,
# or with `--line`, one line that starts with `expected`.
answers() {  # [--line] status, expected, command...
    local one_line=false
    [ "$1" = --line ] && { one_line=true; shift; }
    local expected_status=$1 expected=$2
    shift 2
    local output status
    output=$(timeout "$patience" "$@" 2>&1)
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

# Starts the game and waits for its window: passes when the window shows within
# the X session's patience under its title, the game still runs, and it has said
# nothing of its own, or with `--saying`, that one line alone.
plays() {  # [--title TITLE] [--saying LINE] command...
    local title="Panelflip v$version" saying=""
    [ "$1" = --title ] && { title=$2; shift 2; }
    [ "$1" = --saying ] && { saying=$2; shift 2; }
    local log=$scratch/plays.log pid shown=false
    "$@" >"$log" 2>&1 &
    pid=$!
    window_shows "$title" "$pid" && shown=true
    kill "$pid" 2>/dev/null
    wait "$pid"
    echo "window \"$title\" shown: $shown; output:"
    cat "$log"
    $shown && [ "$(grep '^panelflip:' "$log")" = "$saying" ]
}

check "--version names the version" answers 0 "Panelflip $version" "$game" --version
check "--help prints the usage" answers 0 "Usage: panelflip [--help | --version | Qt's standard options]
A puzzle of 25 panels: a click flips a panel and its neighbours; make them one colour." "$game" --help

# What neither the game nor Qt takes is refused before any window shows.
refused="panelflip: unknown argument"
refusals=(
    "an argument after --version|extra|--version extra"
    "a file name|board.txt|board.txt"
    "an unknown option|--fast|--fast"
    "a file name after Qt's options|board.txt|-style fusion board.txt"
)
for refusal in "${refusals[@]}"; do
    IFS='|' read -r name argument command_line <<<"$refusal"
    read -ra words <<<"$command_line"
    check "$name is refused" answers --line 2 "$refused '$argument'" env QT_QPA_PLATFORM=offscreen "$game" "${words[@]}"
done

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

check "a hard limit of 8 open files is refused" answers --line 1 \
    "panelflip: only 8 files may be open at once; the game needs 16" \
    env QT_QPA_PLATFORM=offscreen bash -c 'ulimit -n 8; exec "$0"' "$game"
# Enough for X11, not for platforms whose windows keep more open, as Wayland's do.
check "a hard limit of 20 open files is refused off X11" answers --line 1 \
    "panelflip: only 20 files may be open at once; the game needs 28" \
    env QT_QPA_PLATFORM=offscreen bash -c 'ulimit -n 20; exec "$0"' "$game"
# A library preloaded ahead of AddressSanitizer's runtime breaks it, so only the
# other builds try this.
[ "${ADDRESS_SANITIZER:-0}" = 0 ] && check "a soft limit that cannot be raised is judged as it stands" \
    answers --line 1 "panelflip: only 12 files may be open at once; the game needs 16" \
    env QT_QPA_PLATFORM=offscreen bash -c 'ulimit -Sn 12; LD_PRELOAD=$1 exec "$0"' "$game" "$refuse_setrlimit"

# An X server with a 24-bit screen, an 8-bit one and a 15-bit one.
start_x_session 1024x768 -screen 1 800x600x8 -screen 2 800x600x15

# Qt's standard options do what Qt says they do; a session manager restarts a Qt
# program with -session and the session's id, the game among them.
check "restarted by a session manager" plays env SESSION_MANAGER="local/nowhere:@/tmp/.ICE-unix/0" \
    "$game" -session 1234abc_5678
check "-platform xcb plays" plays "$game" -platform xcb
check "-display plays on the display named" plays env -u DISPLAY "$game" -display "$DISPLAY"
check "-style fusion plays" plays "$game" -style fusion
check "-qwindowtitle names the window" plays --title "A title of my own" "$game" -qwindowtitle "A title of my own"

# Scale settings as Qt reads them: values Qt ignores leave the game at its size,
# and the settings are judged together.
for setting in QT_SCALE_FACTOR=1 QT_SCALE_FACTOR=1.25 QT_SCALE_FACTOR=1.5 QT_SCALE_FACTOR=2 QT_SCALE_FACTOR=3 \
    "QT_SCALE_FACTOR=2 " QT_SCALE_FACTOR=1,5 QT_SCALE_FACTOR=abc \
    QT_FONT_DPI=96 QT_FONT_DPI=144 QT_FONT_DPI=40 QT_FONT_DPI=0; do
    check "'$setting' plays" plays env "$setting" "$game"
done
scale_refusals=(
    "QT_SCALE_FACTOR=0|the window at 0 times"
    "QT_SCALE_FACTOR=-1|the window at -1 times"
    "QT_SCALE_FACTOR=nan|the window at nan times"
    "QT_SCALE_FACTOR=0.01|the window at 0.01 times"
    "QT_SCALE_FACTOR=1000|the window at 1000 times"
    "QT_SCALE_FACTOR=inf|the window at inf times"
    "QT_FONT_DPI=100000|the window at 1041.67 times"
    "QT_FONT_DPI=1|text at 0.0104167 times"
    "QT_SCALE_FACTOR=8 QT_FONT_DPI=768|the window at 64 times"
)
for refusal in "${scale_refusals[@]}"; do
    IFS='|' read -r settings said <<<"$refusal"
    read -ra assignments <<<"$settings"
    check "'$settings' is refused" answers --line 1 "panelflip: $settings would show $said" \
        env "${assignments[@]}" "$game"
done

# A Wayland desktop other than GNOME's or KDE's where Qt's Wayland plugin is not
# installed: a copy of the game whose qt.conf gives it a plugin folder holding the
# X11 platform alone. Qt shows it through X11; the game says what is missing.
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
mkdir -p "$scratch/no-wayland/plugins/platforms"
cp "$game" "$scratch/no-wayland/panelflip"
ln -s "$plugins/platforms/libqxcb.so" "$scratch/no-wayland/plugins/platforms/"
printf '[Paths]\nPlugins = %s\n' "$scratch/no-wayland/plugins" >"$scratch/no-wayland/qt.conf"
check "a Wayland desktop without Qt's Wayland plugin plays through X11, saying so" plays --saying \
    "panelflip: Qt's Wayland platform did not start, so the game shows through X11, where the desktop places the win screen as it likes; Debian's package qt6-wayland brings it" \
    env XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway WAYLAND_DISPLAY=wayland-panelflip-none \
    "$scratch/no-wayland/panelflip"
check "that copy on an X11 desktop plays without a word" plays "$scratch/no-wayland/panelflip"
check "without X11 either, it names the package" answers --line 1 \
    "panelflip: cannot open the display: Qt's Wayland platform is not installed (Debian's package qt6-wayland brings it)" \
    env -u DISPLAY XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway WAYLAND_DISPLAY=wayland-panelflip-none \
    "$scratch/no-wayland/panelflip"

DISPLAY="$DISPLAY.2" check "a 15-bit screen plays" plays "$game"
check "an 8-bit screen is refused" answers --line 1 \
    "panelflip: the screen shows 8-bit colour; the game needs at least 15-bit colour" env "DISPLAY=$DISPLAY.1" "$game"
check "a soft limit of 8 open files is raised" plays bash -c 'ulimit -Sn 8; exec "$0"' "$game"
check "a hard limit of 20 open files plays" plays bash -c 'ulimit -n 20; exec "$0"' "$game"
checks_summary
