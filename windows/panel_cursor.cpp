#include "windows/panel_cursor.h"

#include <algorithm>

namespace windows {

void PanelCursor::press(GridKey key)
{
    shown_ = true;
    const auto step = [](int value, int by) { return std::clamp(value + by, 1, board::kSide); };
    switch (key) {
    case GridKey::Left: place_.column = step(place_.column, -1); break;
    case GridKey::Right: place_.column = step(place_.column, 1); break;
    case GridKey::Up: place_.row = step(place_.row, -1); break;
    case GridKey::Down: place_.row = step(place_.row, 1); break;
    case GridKey::Click:
    case GridKey::Tab: break;
    }
}

}  // namespace windows
