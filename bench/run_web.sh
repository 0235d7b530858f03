#!/usr/bin/env bash
# The web page's benchmarks (web.mjs), as Markdown on standard output, in a
# network namespace of its own. Usage: run_web.sh PANELFLIP_HTML RUNS
set -eu
here=$(dirname "$0")
exec "$here/../tests/web/offline.sh" node "$here/web.mjs" "$(realpath "$1")" "$2"
