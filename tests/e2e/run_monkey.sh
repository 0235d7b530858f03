#!/usr/bin/env bash
# Starts a private X server with a window manager, then lets the monkey play the game in it.
# Usage: run_monkey.sh MONKEY GAME SECONDS [SEED]
source "$(dirname "$0")/../../scripts/xsession.sh"
set -u
monkey=$1
shift
start_x_session 1280x1024
"$monkey" "$@"
