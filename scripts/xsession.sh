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
    wait_until "Xvfb to answer on $DISPLAY" xdpyinfo
    openbox >"$x_runtime_dir/openbox.log" 2>&1 &
    x_pids+=($!)
    # Windows mapped before the window manager runs would get no frame.
    wait_until "openbox to manage $DISPLAY" eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
}

# Runs the command until it succeeds, for at most 30 s; says what it waited for if it never does.
wait_until() {
    local what=$1 deadline=$((SECONDS + 30))
    shift
    until "$@" >/dev/null 2>&1; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "gave up waiting for $what" >&2
            cat "$x_runtime_dir"/*.log >&2 2>/dev/null
            exit 1
        fi
        sleep 0.1
    done
}
