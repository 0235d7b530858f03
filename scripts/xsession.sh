# A private X server with a window manager, for scripts that show the game to a
# person's eyes. Sourced after lib.sh; everything it starts is ended on exit.

x_packages=(xvfb xauth openbox x11-utils)

x_pids=()
stop_x_session() {
    local pid
    [ -n "${x_runtime_dir:-}" ] && rm -rf "$x_runtime_dir"
    for pid in "${x_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${x_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}

# Starts Xvfb on the first free display and openbox on it; exports DISPLAY.
start_x_session() {
    local number=90
    while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
    Xvfb ":$number" -screen 0 "${1:-800x600}x24" -nolisten tcp >/dev/null 2>&1 &
    x_pids+=($!)
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    x_runtime_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR=$x_runtime_dir
    trap stop_x_session EXIT
    local tries
    for tries in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $DISPLAY" >&2; exit 1; }
    openbox >/dev/null 2>&1 &
    x_pids+=($!)
    # Windows mapped before the window manager runs would get no frame.
    for tries in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
}
