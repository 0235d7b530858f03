#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>

#include "windows/key_press.h"

namespace platform::qt {

// Qt reports a held key's repeats on X11 as a release and a press, both marked as
// auto-repeated, but only where the press had already arrived when Qt read the
// release: on a busy machine it often comes later, and Qt then reports the pair as
// the key let go and pressed anew. X stamps both halves of a repeat with one time,
// which no finger lifting and pressing again can match, so a press stamped with
// the time of that key's last release is a repeat however late it came. Watches
// every key released in the application, whichever widget it goes to.
class KeyRepeats : public QObject {
public:
    explicit KeyRepeats(QCoreApplication* application);
    // Whether `press` repeats a key held down, as Qt marked it or as the time says.
    bool isRepeat(const QKeyEvent& press) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The last key released, by the window system's own code for it (0 where Qt
    // made the event up, as tests do), and when.
    quint32 releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

// The application's one watcher of repeats, owned by the application. Created
// on first use, which must come before the first key: the runtime's start.
const KeyRepeats& keyRepeats();

// A Qt key event as the game names it.
windows::KeyPress keyPress(const QKeyEvent& event);

}  // namespace platform::qt
