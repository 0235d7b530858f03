#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in (WINEPREFIX): Wine's display-less
# driver takes their windows, as Qt's offscreen platform takes the Qt tests'.
set -eu
wineboot --init >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
# The setting is read when Wine starts: let this session end first.
wineserver -w
