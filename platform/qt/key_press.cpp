/*
 * Turns Qt key events into the game's KeyPress: an application-wide event filter remembers the
 * scan code and timestamp of the last key release, and a press matching both counts as a repeat.
 * keyRepeats creates the filter on first call, which must come before the first key.
 */
#include "platform/qt/key_press.h"

#include <QCoreApplication>

namespace platform::qt {

KeyRepeats::KeyRepeats(QCoreApplication* application) : QObject(application)
{
    application->installEventFilter(this);
}

bool KeyRepeats::isRepeat(const QKeyEvent& press) const
{
    if (press.isAutoRepeat())
        return true;
    // Scan code 0 is left out so that made-up events, whose release and press both carry 0 and may
    // share a time, are never taken as repeats.
    return press.type() == QEvent::KeyPress && press.nativeScanCode() != 0 && press.nativeScanCode() == releasedKey_ &&
           press.timestamp() == releasedAt_;
}

bool KeyRepeats::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto& release = static_cast<const QKeyEvent&>(*event);
        releasedKey_ = release.nativeScanCode();
        releasedAt_ = release.timestamp();
    }
    // The filter only records; it never consumes an event, so every key still reaches its widget.
    return QObject::eventFilter(watched, event);
}

const KeyRepeats& keyRepeats()
{
    // Parented to the application, so it lives exactly as long as the application does.
    static const KeyRepeats* const repeats = new KeyRepeats(QCoreApplication::instance());
    return *repeats;
}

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
            .repeat = keyRepeats().isRepeat(event),
            .control = held.testFlag(Qt::ControlModifier),
            .alt = held.testFlag(Qt::AltModifier),
            .logo = held.testFlag(Qt::MetaModifier)};
}

}  // namespace platform::qt
