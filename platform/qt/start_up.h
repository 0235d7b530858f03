#pragma once

namespace platform::qt {

// Everything that can keep the game from a playable window says so in one line on
// standard error, naming the cause, and the game exits with status 1: never a
// hang, an abort with a core dump, or an invisible, enormous or black window.

// Only what cannot be played is refused, judged as Qt reads the setting.

// Before Qt starts: asks Qt for X11 before Wayland on GNOME and KDE Wayland
// desktops, which offer both (unless QT_QPA_PLATFORM says otherwise), raises the
// soft limits on open files and address space to the hard ones, and refuses limits
// then in force that no platform can start in. From here on, a display that cannot be opened or whose connection
// breaks, a fatal message from Qt and an exception nobody catches end the game in
// one line.
void checkBeforeStart();

// Once Qt has opened the display: refuses a platform without a screen, a screen of
// fewer than 15-bit colours, scale settings that, as Qt has read them all together,
// would show the window or its text too small or too large to play, and fewer open
// files than the game needs on that platform; says where a Wayland desktop's
// game shows through X11 because Qt's Wayland platform did not start.
void checkDisplay();

// Once the window shows: Qt's messages held so far, and all later ones, go through
// as usual; only a fatal one still ends the game.
void endStartUp();

}  // namespace platform::qt
