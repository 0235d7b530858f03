#include "platform/qt/key_press.h"

namespace platform::qt {

windows::KeyPress keyPress(const QKeyEvent& event)
{
    using Key = windows::KeyPress::Key;
    const auto key = [&event] {
        switch (event.key()) {
        case Qt::Key_Left: return Key::Left;
        case Qt::Key_Right: return Key::Right;
        case Qt::Key_Up: return Key::Up;
        case Qt::Key_Down: return Key::Down;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return Key::Tab;
        case Qt::Key_Space: return Key::Space;
        case Qt::Key_Return:
        case Qt::Key_Enter: return Key::Return;
        default: return Key::Other;
        }
    }();
    const Qt::KeyboardModifiers held = event.modifiers();
    return {.key = key,
            .repeat = event.isAutoRepeat(),
            .control = held.testFlag(Qt::ControlModifier),
            .alt = held.testFlag(Qt::AltModifier),
            .logo = held.testFlag(Qt::MetaModifier)};
}

}  // namespace platform::qt
