#pragma once

#include <windows.h>

#include "windows/key_press.h"

namespace platform::win32 {

// A key message (WM_KEYDOWN, WM_KEYUP or their WM_SYS forms) as the game names
// its key; only a key going down again while held is a repeat.
windows::KeyPress keyPress(UINT message, WPARAM virtualKey, LPARAM flags);

}  // namespace platform::win32
