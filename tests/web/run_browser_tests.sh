#!/usr/bin/env bash
# Runs a built page's browser tests (node --test files here: play.test.mjs,
# fit.test.mjs, app.test.mjs and game.test.mjs for the game, contract.test.mjs for
# the runtime contract) inside a network namespace of its own, where only loopback
# exists: not one packet can leave the machine. game.test.mjs plays in the engine named by BROWSER_ENGINE:
# chromium (the default), firefox or webkit; the others are Chromium's alone.
# Usage: [BROWSER_ENGINE=ENGINE] run_browser_tests.sh PAGE_HTML TEST_FILE...
set -eu
here=$(cd "$(dirname "$0")" && pwd)
for package in playwright-core puppeteer-core selenium-webdriver axe-core; do
    if [ ! -d "$here/node_modules/$package" ]; then
        echo "run_browser_tests: the browser tooling is missing; install it with: (cd $here && npm ci)" >&2
        exit 1
    fi
done
export PAGE_HTML BROWSER_ENGINE=${BROWSER_ENGINE:-chromium} PANELFLIP_SITE
PAGE_HTML=$(realpath "$1")
# The folder for a static host, which the build makes beside the page.
PANELFLIP_SITE=${PANELFLIP_SITE:-$(dirname "$PAGE_HTML")/site}
shift
cd "$here"
exec ./offline.sh node --test "$@"
