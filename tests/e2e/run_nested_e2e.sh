#!/usr/bin/env bash
# Plays the game on a Wayland desktop: the compositor runs nested in a private
# Xvfb, with its own Xwayland, on a private session bus. The end-to-end test sees
# and acts on the Xvfb screen (E2E_SCREEN_DISPLAY). The game gets the session a
# player has, WAYLAND_DISPLAY and DISPLAY both set, and chooses for itself, or is
# told to go through Wayland (PLATFORM wayland) as a player may tell it. Where it
# takes Xwayland, the test knows its windows from Xwayland (DISPLAY); where it
# shows through Wayland itself, from the screen's pixels alone.
# Usage: run_nested_e2e.sh weston|mutter|kwin|sway default|wayland DRIVER GAME [test functions...]
source "$(dirname "$0")/../../scripts/xsession.sh"
set -u

if [ "$1" != --on-private-bus ]; then
    # The size mutter gives its nested desktop, so that each compositor's desktop fills the screen.
    start_x_server 800x600
    # The session bus, and all it starts, end with this command.
    dbus-run-session -- "$0" --on-private-bus "$@"
    exit
fi
shift
compositor=$1 platform=$2 driver=$3 game=$4
shift 4
# The X session's folder; its logs tell what a wait that gave up waited for.
session=$XDG_RUNTIME_DIR outer=$DISPLAY x_runtime_dir=$XDG_RUNTIME_DIR
trap stop_x_session EXIT
export XDG_RUNTIME_DIR=$session/wayland
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=wayland-e2e XDG_SESSION_TYPE=wayland
log=$session/$compositor.log

# Each as its desktop session starts it, XDG_CURRENT_DESKTOP included; where
# the desktop's background is a setting, one plain colour without a clock.
case $compositor in
weston)
    printf '[shell]\nbackground-color=0xff4a6a8a\npanel-position=none\nclose-animation=none\n' >"$session/weston.ini"
    weston --backend=x11-backend.so --width=800 --height=600 --xwayland --socket=$WAYLAND_DISPLAY \
        --idle-time=0 --config="$session/weston.ini" --log="$log" >/dev/null 2>&1 &
    ;;
sway)
    # sway will not run as root: it runs as nobody, in a runtime folder that is nobody's.
    export XDG_CURRENT_DESKTOP=sway
    chown nobody "$XDG_RUNTIME_DIR"
    # As a wlroots desktop without Xwayland: its Xwayland, started by nobody, lets no other user in.
    printf 'output * bg #4a6a8a solid_color\nxwayland disable\n' >"$session/sway.config"
    chmod a+r "$session/sway.config"
    chmod a+x "$session"
    WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env HOME="$XDG_RUNTIME_DIR" sway --config "$session/sway.config" >"$log" 2>&1 &
    ;;
mutter)
    export XDG_CURRENT_DESKTOP=GNOME
    mutter --nested --wayland --wayland-display=$WAYLAND_DISPLAY >"$log" 2>&1 &
    ;;
kwin)
    export XDG_CURRENT_DESKTOP=KDE
    # A container may refuse the capability the packaged binary carries; a copy has none.
    cp /usr/bin/kwin_wayland "$session/kwin_wayland"
    KWIN_COMPOSE=Q "$session/kwin_wayland" --x11-display "$outer" --width 800 --height 600 --xwayland \
        --socket $WAYLAND_DISPLAY >"$log" 2>&1 &
    ;;
*)
    echo "run_nested_e2e: no compositor called '$compositor'" >&2
    exit 2
    ;;
esac
compositor_pid=$!
x_pids+=($compositor_pid)
# sway names its socket itself: the one socket in the runtime folder.
wayland_socket() { find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'wayland-*' | head -1; }
has_wayland_socket() { [ -n "$(wayland_socket)" ]; }
wait_until "$compositor to open its Wayland socket" has_wayland_socket
WAYLAND_DISPLAY=$(basename "$(wayland_socket)")

# Xwayland's display is the lowest X socket that the compositor, or the Xwayland
# it starts (some start it only for the first X client), listens on; X servers
# that other programs start meanwhile are not it.
xwayland_display() {
    local holders=("$compositor_pid") stat pid comm ppid inodes
    for stat in /proc/[0-9]*/stat; do
        read -r pid comm _ ppid _ <"$stat" 2>/dev/null || continue
        [ "$comm" = "(Xwayland)" ] && [ "$ppid" = "$compositor_pid" ] && holders+=("$pid")
    done
    inodes=$(for pid in "${holders[@]}"; do readlink "/proc/$pid/fd/"*; done 2>/dev/null |
        sed -n 's/^socket:\[\([0-9]*\)\]$/\1/p' | tr '\n' ' ')
    awk -v inodes="$inodes" 'BEGIN { split(inodes, list, " "); for (i in list) held[list[i]] = 1 }
        held[$7] && $8 ~ "^/tmp/.X11-unix/X[0-9]+$" { print substr($8, 17) }' /proc/net/unix |
        sort -n | sed -n '1s/^/:/p'
}
has_xwayland() { [ -n "$(xwayland_display)" ]; }

if [ "$compositor" = sway ]; then
    unset DISPLAY
else
    wait_until "$compositor to start Xwayland" has_xwayland
    export DISPLAY=$(xwayland_display)
    # mutter guards its Xwayland with an authority file of its own, which it
    # creates a moment after the socket: looked for any sooner, it is not there.
    if [ "$compositor" = mutter ]; then
        mutter_authority() { ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1; }
        has_mutter_authority() { [ -n "$(mutter_authority)" ]; }
        wait_until "mutter to write its Xwayland authority" has_mutter_authority
        export XAUTHORITY=$(mutter_authority)
    fi
    wait_until "Xwayland to answer on $DISPLAY" xdpyinfo
fi

# weston and sway show the game through Wayland itself by default.
if [ "$platform" = wayland ]; then
    export E2E_GAME_PLATFORM=wayland E2E_DESKTOP=pixels
elif [ "$compositor" = weston ] || [ "$compositor" = sway ]; then
    export E2E_DESKTOP=pixels
fi
PANELFLIP=$game E2E_SCALE=1 E2E_SCREEN_DISPLAY=$outer "$driver" "$@"
status=$?
[ $status -ne 0 ] && tail -20 "$log" >&2
exit $status
