# Shared by the scripts: installs what a command needs and builds the project.
# Sourced, not run.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-release"

# Installs the Debian packages that are missing, or, when not root, prints the command that would.
require_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "panelflip needs these Debian packages; install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >&2
    apt-get install -y -q "${missing[@]}" >&2
}

# qt6-wayland: Qt's Wayland platform, which the game shows through on Wayland
# desktops other than GNOME's and KDE's.
game_packages=(cmake ninja-build g++ qt6-base-dev qt6-wayland fonts-dejavu-core)
test_packages=(googletest)
# A private X server with a window manager, to show the game to a person's eyes.
x_packages=(xvfb xauth openbox x11-utils)
# The end-to-end test's own needs: Xlib and XTest to see and click like a person,
# and a session bus with the accessibility bus and a client of it, to read the
# game as a screen reader does.
e2e_packages=(libx11-dev libxtst-dev dbus at-spi2-core python3-pyatspi)
# Wayland desktops for the end-to-end test: GNOME's and KDE's compositors, weston and sway, with
# Xwayland; KWin draws no title bars without its Breeze decoration, which it only recommends.
wayland_packages=(mutter kwin-wayland kwin-style-breeze weston sway swaybg xwayland)
analysis_packages=(clang-tidy cppcheck clang-format)
bench_packages=(libbenchmark-dev)
package_packages=(dpkg-dev lintian desktop-file-utils appstream)
# The game in WebAssembly, Node to test its core in, the three browser engines to
# play its page in (Chromium; Firefox; WebKit through its WebDriver, on an Xvfb as
# it has no headless mode, with a session bus and an AT-SPI client to read what it
# tells assistive technology), and ip to bring up loopback in the browser tests'
# network of their own.
web_packages=(emscripten nodejs chromium firefox-esr webkit2gtk-driver xvfb dbus at-spi2-core python3-pyatspi iproute2)
# The Windows build, its installer and their checks under Wine.
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64 nsis icoutils unzip)

# The browser tests' Node packages, from the committed lockfile; again only when it changes.
require_browser_tooling() {
    local folder="$root/tests/web"
    [ -f "$folder/node_modules/.installed" ] && [ ! "$folder/package-lock.json" -nt "$folder/node_modules/.installed" ] &&
        return 0
    # Debian's own nodejs comes without npm; other builds of Node carry their own.
    command -v npm >/dev/null || require_packages npm
    echo "Installing the browser tests' Node packages (npm ci)" >&2
    (cd "$folder" && npm ci --no-audit --no-fund >&2 && touch node_modules/.installed)
}

# Builds the release preset, tests included.
build_project() {
    (
        cd "$root"
        cmake --preset release >/dev/null
        cmake --build --preset release
    )
}
