#!/usr/bin/env bash
# The web page's benchmarks (web.mjs), as Markdown on standard output, in a
# network namespace of its own. Usage: run_web.sh PANELFLIP_HTML RUNS
set -eu
[ "$(id -u)" -eq 0 ] && private=(unshare --net) || private=(unshare --map-root-user --net)
exec "${private[@]}" -- node "$(dirname "$0")/web.mjs" "$(realpath "$1")" "$2"
