#!/usr/bin/env bash
# Checks a built binary for the hardening a release ships with, reading only its ELF headers.
source "$(dirname "$0")/check.sh"
set -u
binary=$1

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
checks_summary
