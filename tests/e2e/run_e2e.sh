#!/usr/bin/env bash
# Starts a private X server with a window manager, then plays the game in it.
# Usage: run_e2e.sh DRIVER GAME SCALE [test functions...]
source "$(dirname "$0")/../../scripts/xsession.sh"
set -u
driver=$1 game=$2 scale=$3
shift 3
start_x_session 1280x1024
PANELFLIP=$game E2E_SCALE=$scale "$driver" "$@"
