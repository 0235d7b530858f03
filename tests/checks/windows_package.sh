#!/usr/bin/env bash
# Builds the Windows installer and portable zip and checks them as a Windows user
# would meet them: the program's icon and version, the zip's contents, then under
# Wine, in a fresh prefix, a silent install, the Start-menu entry and the entry in
# Apps & features, the installed game opening its window, and a silent uninstall
# that leaves nothing behind.
# Usage: windows_package.sh SOURCE_DIR BUILD_DIR VERSION
source "$1/scripts/xsession.sh"
source "$1/tests/checks/check.sh"
set -u
source=$1 build=$2 version=$3
work=$scratch
before_cleanup() { WINEPREFIX=$work/wine wineserver --kill 2>/dev/null; }

(cd "$build" && cpack -B "$work/package" >/dev/null) || { echo "FAIL: cpack"; exit 1; }
installer=$work/package/panelflip-$version-win64.exe
zip=$work/package/panelflip-$version-win64.zip
exe=$build/platform/win32/panelflip.exe
echo "installer $(stat -c %s "$installer") bytes, zip $(stat -c %s "$zip") bytes, game $(stat -c %s "$exe") bytes"

# The version resource's strings, as Explorer's Details page shows them.
version_strings() { wrestool -x --raw --type=16 "$exe" | iconv -f UTF-16LE -t UTF-8 | tr '\0' '\n' | grep -v '^$'; }
follows() {  # name, value: the value stands right after the name (behind its binary header)
    version_strings | grep -A1 "$1\$" | tail -1 | grep -qxF "$2"
}
check "the game carries an icon group" grep -q 'type=group_icon' <<<"$(wrestool -l "$exe")"
check "the icon holds every Windows size" bash -c "wrestool -x --type=14 '$exe' >'$work/game.ico' &&
    test \"\$(icotool -l '$work/game.ico' | grep -o 'width=[0-9]*' | tr '\n' ' ')\" = \
'width=16 width=20 width=24 width=32 width=40 width=48 width=64 width=256 '"
check "the game carries version information" grep -q 'type=version' <<<"$(wrestool -l "$exe")"
check "its product name is Panelflip" follows ProductName Panelflip
check "its file version is $version.0.0" follows FileVersion "$version.0.0"
check "its product version is $version" follows ProductVersion "$version"
check "its copyright names the licence" follows LegalCopyright "Copyright (c) 2026 The Panelflip developers. MIT License."
check "its description says what it is" follows FileDescription "Panelflip, a puzzle of 25 panels"
check "its manifest has the same version" bash -c "wrestool -x --raw --type=24 '$exe' | grep -q 'version=\"$version.0.0\"'"

listing=$(unzip -Z1 "$zip")
for file in panelflip.exe LICENSE.txt README.txt; do
    check "the zip holds $file" grep -qx "panelflip-$version-win64/$file" <<<"$listing"
done

start_x_session 1024x768
# A fresh prefix; winemenubuilder would copy the Start-menu entry onto this machine's desktop menus.
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wineboot --init >/dev/null 2>&1
unix_path() { winepath -u "$(wine cmd /c echo "$1" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
programs=$(unix_path '%LOCALAPPDATA%')/Programs/Panelflip
shortcut=$(unix_path '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs/Panelflip.lnk
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Panelflip'
# The uninstall entry's values; nothing, and failure, when there is no entry.
registered() {
    local values
    values=$(wine reg query "$uninstall_key" 2>/dev/null) && tr -d '\r' <<<"$values"
}

check "the installer runs silently, without administrator rights" wine "$installer" /S
for file in panelflip.exe LICENSE.txt README.txt Uninstall.exe; do
    check "it installs $file in the user's programs folder" test -f "$programs/$file"
done
check "it adds a Start-menu shortcut" test -f "$shortcut"
check "it registers with Apps & features" grep -q 'DisplayName.*Panelflip$' <<<"$(registered)"
check "the entry names the version" grep -q "DisplayVersion.*REG_SZ.*$version\$" <<<"$(registered)"
check "the entry names the publisher" grep -q 'Publisher.*The Panelflip developers$' <<<"$(registered)"
check "the entry shows the game's icon" grep -q 'DisplayIcon.*panelflip.exe,0$' <<<"$(registered)"
check "the entry has a quiet uninstaller" grep -q 'QuietUninstallString.*Uninstall.exe" /S$' <<<"$(registered)"

wine "$programs/panelflip.exe" &
x_pids+=($!)
shown() { xwininfo -root -tree | grep -q '"Panelflip v'"$version"'"'; }
check "the installed game opens its window" wait_until "the window of the installed game" shown
wineserver --kill
wait "${x_pids[-1]}" 2>/dev/null

# The uninstaller copies itself aside and returns at once; its copy does the work.
check "the uninstaller runs silently" wine "$programs/Uninstall.exe" /S
check "it removes the installed files and folder" wait_until "the uninstaller to finish" test ! -e "$programs"
check "it removes the Start-menu shortcut" test ! -e "$shortcut"
check "it removes the entry from Apps & features" eval '! registered'
checks_summary
