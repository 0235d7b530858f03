#!/usr/bin/env bash
# Plays the built page in Chromium (play.test.mjs) inside a network namespace of
# its own, where only loopback exists: not one packet can leave the machine.
# Usage: run_browser_tests.sh PANELFLIP_HTML
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -d "$here/node_modules/playwright-core" ]; then
    echo "run_browser_tests: the browser tooling is missing; install it with: (cd $here && npm ci)" >&2
    exit 1
fi
export PANELFLIP_HTML
PANELFLIP_HTML=$(realpath "$1")
cd "$here"
# Root makes the namespace itself; anyone else in a user namespace of their own.
[ "$(id -u)" -eq 0 ] && private=(unshare --net) || private=(unshare --map-root-user --net)
exec "${private[@]}" -- node --test play.test.mjs
