#pragma once

namespace platform::qt {

// Before Qt starts: on a GNOME or KDE Wayland desktop, which also runs an X
// server (Xwayland), asks Qt for X11 first, unless QT_QPA_PLATFORM names a
// platform: there the window manager places the win screen over the main
// window, where Wayland leaves placement to the compositor.
void choosePlatform();

// Once Qt has opened the display: on any other Wayland desktop Qt tries its
// Wayland platform first. Where that did not start, most often because its
// plugin is not installed, Qt shows the game through X11, where the compositor
// places the win screen as it likes; the game says so in one line, naming the
// package that brings the plugin, and plays on.
void sayWhereWaylandDidNotStart();

}  // namespace platform::qt
