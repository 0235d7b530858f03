#pragma once

namespace platform::qt {

// Everything that can keep the game from a playable window says so in one line on
// standard error, naming the cause, and the game exits with status 1: never a
// hang, an abort with a core dump, or an invisible, enormous or black window.

// Before Qt starts: asks Qt for X11 before Wayland on GNOME and KDE Wayland
// desktops, which offer both (unless QT_QPA_PLATFORM says otherwise), and refuses
// a missing display, scale settings that cannot give a playable window, and a
// limit on open files too tight to run in (after raising the soft limit to the
// hard one). From here on, a fatal message from Qt and an
// exception nobody catches end the game in one line.
void checkBeforeStart();

// Once Qt has opened the display: refuses a platform without a screen or a screen
// of fewer than 16-bit colours.
void checkDisplay();

// Once the window shows: Qt's messages held so far, and all later ones, go through
// as usual; only a fatal one still ends the game.
void endStartUp();

}  // namespace platform::qt
