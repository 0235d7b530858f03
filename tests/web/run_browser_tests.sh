#!/usr/bin/env bash
# Runs a built page's browser tests (a node --test file here: play.test.mjs for the
# game, contract.test.mjs for the runtime contract) in Chromium, inside a network
# namespace of its own, where only loopback exists: not one packet can leave the
# machine. Usage: run_browser_tests.sh PAGE_HTML TEST_FILE
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -d "$here/node_modules/playwright-core" ]; then
    echo "run_browser_tests: the browser tooling is missing; install it with: (cd $here && npm ci)" >&2
    exit 1
fi
export PAGE_HTML
PAGE_HTML=$(realpath "$1")
cd "$here"
exec ./offline.sh node --test "$2"
