# A private X server with a window manager, for scripts that show the game to a
# person's eyes (lib.sh's x_packages). Everything it starts is ended on exit.

x_pids=()
# How long, in seconds, a wait for something a program should do lasts: long
# enough that only a hung program misses it, however busy the machine.
patience=30
stop_x_session() {
    local pid index
    # Last started first: the window manager and the game before their X server.
    for ((index = ${#x_pids[@]} - 1; index >= 0; index--)); do kill "${x_pids[index]}" 2>/dev/null || true; done
    for pid in "${x_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    [ -n "${x_runtime_dir:-}" ] && rm -rf "$x_runtime_dir"
    return 0
}

# Starts Xvfb on a display number it picks itself, so that sessions never race for
# one, then openbox on it; exports DISPLAY. Usage: start_x_session [SIZE [XVFB_ARGS...]]
start_x_session() {
    start_x_server "$@"
    openbox >"$x_runtime_dir/openbox.log" 2>&1 &
    x_pids+=($!)
    # Windows mapped before the window manager runs would get no frame.
    wait_until "openbox to manage $DISPLAY" eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
}

# The X server alone, without a window manager. Usage: start_x_server [SIZE [XVFB_ARGS...]]
start_x_server() {
    x_runtime_dir=$(mktemp -d)
    # Unless the script has its own way of ending, which then ends the session too.
    [ -n "$(trap -p EXIT)" ] || trap stop_x_session EXIT
    local size=${1:-800x600}
    shift || true
    # -noreset: by default Xvfb resets when its last client leaves, and a client
    # connecting during the reset is refused.
    Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" "$@" -nolisten tcp 3>"$x_runtime_dir/display" \
        >"$x_runtime_dir/xvfb.log" 2>&1 &
    x_pids+=($!)
    wait_until "Xvfb to start" test -s "$x_runtime_dir/display"
    export DISPLAY=":$(cat "$x_runtime_dir/display")"
    export XDG_RUNTIME_DIR=$x_runtime_dir
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    wait_until "Xvfb to answer on $DISPLAY" xdpyinfo
}

# Runs the command until it succeeds, for at most $patience s; says what it waited for if it never does.
wait_until() {
    local what=$1 deadline=$((SECONDS + patience))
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
