# Shared by the shell checks: runs named checks, prints PASS or FAIL for each
# (with the failed command's output) and sums them up. Sourced, not run.

checks_passed=0
checks_failed=0
check_log=$(mktemp)
# A scratch folder for the script, removed at exit together with any X session it
# started; a script that needs more done first defines before_cleanup.
scratch=$(mktemp -d)
cleanup_checks() {
    [ "$(type -t before_cleanup)" = function ] && before_cleanup
    [ "$(type -t stop_x_session)" = function ] && stop_x_session
    rm -rf "$scratch" "$check_log"
}
trap cleanup_checks EXIT

check() {  # description, command...
    local description=$1
    shift
    if ("$@") >"$check_log" 2>&1; then
        echo "PASS: $description"
        checks_passed=$((checks_passed + 1))
    else
        echo "FAIL: $description"
        cat "$check_log"
        checks_failed=$((checks_failed + 1))
    fi
}

# Waits for a viewable window titled `title` while process `pid` runs: succeeds
# when it shows, fails when the process ends or the X session's patience runs out first.
window_shows() {  # title, pid
    local deadline=$((SECONDS + patience))
    while [ "$SECONDS" -lt "$deadline" ]; do
        xwininfo -name "$1" 2>/dev/null | grep -q IsViewable && return 0
        kill -0 "$2" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Prints the sums; succeeds when every check passed.
checks_summary() {
    echo "$checks_passed passed, $checks_failed failed"
    [ "$checks_failed" -eq 0 ]
}
