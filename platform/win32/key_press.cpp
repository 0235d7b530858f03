#include "platform/win32/key_press.h"

namespace platform::win32 {
namespace {

bool held(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}

}  // namespace

windows::KeyPress keyPress(UINT message, WPARAM virtualKey, LPARAM flags)
{
    using Key = windows::KeyPress::Key;
    const auto key = [virtualKey] {
        switch (virtualKey) {
        case VK_LEFT: return Key::Left;
        case VK_RIGHT: return Key::Right;
        case VK_UP: return Key::Up;
        case VK_DOWN: return Key::Down;
        case VK_TAB: return Key::Tab;
        case VK_SPACE: return Key::Space;
        case VK_RETURN: return Key::Return;
        default: return Key::Other;
        }
    }();
    // Bit 30: the key was down already. Going down, that makes it a repeat; a
    // release always has it.
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    return {.key = key,
            .repeat = down && (flags & (1 << 30)) != 0,
            .control = held(VK_CONTROL),
            .alt = held(VK_MENU),
            .logo = held(VK_LWIN) || held(VK_RWIN)};
}

}  // namespace platform::win32
