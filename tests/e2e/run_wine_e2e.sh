#!/usr/bin/env bash
# Plays the Windows build under Wine with the same end-to-end test, in a private
# X server with a window manager and a fresh Wine prefix of its own.
# Usage: run_wine_e2e.sh DRIVER GAME_EXE [test functions...]
# WINE_DPI sets the desktop's resolution (96 unless set): 192 shows the game at
# twice its size, as a Windows desktop scaled to 200 % does.
source "$(dirname "$0")/../../scripts/xsession.sh"
set -u
driver=$1 game=$2
shift 2
# The driver is a native program, built with the release preset.
if [ ! -x "$driver" ]; then
    echo "run_wine_e2e: no end-to-end driver at $driver: build the release preset first (cmake --workflow --preset release)" >&2
    exit 77
fi
start_x_session 1280x1024
export WINEPREFIX="$x_runtime_dir/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
dpi=${WINE_DPI:-96}
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
# Wine places the win screen on its own idea of the main window's frame, which is
# 2 pixels wider on every side than the frame openbox draws.
PANELFLIP_LAUNCHER=wine PANELFLIP=$game E2E_SCALE=$((dpi / 96)) E2E_FRAME_SLACK=2 "$driver" "$@"
status=$?
wineserver --kill
exit $status
