#pragma once

class QScreen;

namespace platform::qt {

// Refuses scale settings that, as Qt has read them all together, would show the
// window or its text too small or too large to play on `screen`.
void checkScale(const QScreen& screen);

}  // namespace platform::qt
