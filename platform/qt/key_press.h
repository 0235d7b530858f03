#pragma once

#include <QKeyEvent>

#include "windows/key_press.h"

namespace platform::qt {

// A Qt key event as the game names it. Qt reports a held key's repeats as a
// release and a press, both marked as auto-repeated.
windows::KeyPress keyPress(const QKeyEvent& event);

}  // namespace platform::qt
