# Shared by the shell checks: runs named checks, prints PASS or FAIL for each
# (with the failed command's output) and sums them up. Sourced, not run.

checks_passed=0
checks_failed=0
check_log=$(mktemp)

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

# Prints the sums; succeeds when every check passed.
checks_summary() {
    rm -f "$check_log"
    echo "$checks_passed passed, $checks_failed failed"
    [ "$checks_failed" -eq 0 ]
}
