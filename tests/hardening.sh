#!/usr/bin/env bash
# Checks a built binary for the hardening a release ships with, reading only its ELF headers.
set -u
binary=$1
failures=0 passes=0

check() {  # description, command...
    local description=$1
    shift
    if "$@" >/dev/null 2>&1; then
        echo "PASS: $description"
        passes=$((passes + 1))
    else
        echo "FAIL: $description"
        failures=$((failures + 1))
    fi
}

header=$(readelf -hW "$binary")
dynamic=$(readelf -dW "$binary")
segments=$(readelf -lW "$binary")
symbols=$(readelf --dyn-syms -W "$binary")

check "position-independent executable" grep -q 'FLAGS_1.*PIE' <<<"$dynamic"
check "loaded as a shared object (DYN)" grep -q 'Type:.*DYN' <<<"$header"
check "read-only relocations (RELRO)" grep -q 'GNU_RELRO' <<<"$segments"
check "immediate binding (full RELRO)" grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic"
check "stack protector" grep -q '__stack_chk_fail' <<<"$symbols"
check "fortified libc calls (_FORTIFY_SOURCE)" grep -qE '__[a-z]+_chk@' <<<"$symbols"
check "no executable stack" bash -c "grep 'GNU_STACK' <<<'$segments' | grep -qv 'RWE'"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
