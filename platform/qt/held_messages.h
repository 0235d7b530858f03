#pragma once

namespace platform::qt {

// What Qt says while the game starts, and which of its messages end the game.
enum class StartPhase { OpeningDisplay, ShowingWindow, Running };

// From here on Qt's messages are held back while the display opens: when it
// cannot be opened, one line names the cause; when it can, they follow as usual
// once the window shows. A fatal message, or a critical one before the window
// shows, ends the game in one line naming it, as does the X server going away.
void holdQtMessages();

// The start has come this far. Running lets the held messages through.
void enterStartPhase(StartPhase next);

}  // namespace platform::qt
