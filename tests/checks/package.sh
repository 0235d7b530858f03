#!/usr/bin/env bash
# Builds the Debian package and checks it as a user's machine would see it:
# lintian, the desktop entry and AppStream validators, the files and their places,
# the version everywhere alike, and the unpacked game opening its window in X.
# Usage: package.sh SOURCE_DIR BUILD_DIR VERSION
source "$1/scripts/xsession.sh"
source "$1/tests/checks/check.sh"
set -u
source=$1 build=$2 version=$3
work=$scratch

(cd "$build" && cpack -B "$work/package" >/dev/null) || { echo "FAIL: cpack"; exit 1; }
deb=$(ls "$work"/package/*.deb)
root="$work/root"
dpkg-deb -x "$deb" "$root"

check "lintian finds no errors" lintian --fail-on error "$deb"
check "the package is version $version" test "$(dpkg-deb -f "$deb" Version)" = "$version"
check "its dependencies come from the binary" grep -q 'libqt6widgets6' <<<"$(dpkg-deb -f "$deb" Depends)"
check "it recommends Qt's Wayland platform" grep -qx 'qt6-wayland' <<<"$(dpkg-deb -f "$deb" Recommends)"
for file in usr/games/panelflip usr/share/applications/org.panelflip.Panelflip.desktop \
    usr/share/metainfo/org.panelflip.Panelflip.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/org.panelflip.Panelflip.svg \
    usr/share/icons/hicolor/48x48/apps/org.panelflip.Panelflip.png \
    usr/share/man/man6/panelflip.6.gz usr/share/doc/panelflip/copyright; do
    check "installs /$file" test -f "$root/$file"
done
check "desktop-file-validate accepts the desktop entry" \
    desktop-file-validate "$root/usr/share/applications/org.panelflip.Panelflip.desktop"
check "appstreamcli accepts the metadata" \
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.panelflip.Panelflip.metainfo.xml"
check "the metadata names release $version" \
    grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.panelflip.Panelflip.metainfo.xml"
check "the About box names version $version" grep -aq "Panelflip v$version" "$root/usr/games/panelflip"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
check "cmake --install puts the game in bin/" test -x "$work/prefix/bin/panelflip"
check "cmake --install puts the desktop entry in share/applications/" \
    test -f "$work/prefix/share/applications/org.panelflip.Panelflip.desktop"

# The unpacked game, started as a player would start it, opens its window.
start_x_session 800x600
"$root/usr/games/panelflip" &
x_pids+=($!)
shown() { xwininfo -root -tree | grep -q '"Panelflip v'"$version"'"'; }
check "the unpacked game opens its window" wait_until "the window of the unpacked game" shown
check "the window carries the game's icon for the window manager" \
    bash -c "xprop -name 'Panelflip v$version' _NET_WM_ICON | grep -q 'Icon (48 x 48)'"
checks_summary
