/*
 * Filters key presses into grid keys, then moves the keyboard cursor, which stays hidden until the
 * first key reaches it.
 */
#include "windows/panel_cursor.h"

#include <algorithm>

namespace windows {

std::optional<GridKey> gridKeyFor(const KeyPress& press)
{
    using Key = KeyPress::Key;
    if (press.control || press.alt || press.logo)
        return std::nullopt;
    switch (press.key) {
    case Key::Left: return GridKey::Left;
    case Key::Right: return GridKey::Right;
    case Key::Up: return GridKey::Up;
    case Key::Down: return GridKey::Down;
    case Key::Tab: return GridKey::Tab;
    case Key::Space:
    // A held Space or Return clicks once: its repeats map to nothing.
    case Key::Return: return press.repeat ? std::nullopt : std::optional(GridKey::Click);
    case Key::Other: return std::nullopt;
    }
    return std::nullopt;
}

void PanelCursor::press(GridKey key)
{
    shown_ = true;
    // Clamped, not wrapped: Left at column 1 stays at column 1.
    const auto step = [](int value, int by) { return std::clamp(value + by, 1, board::kSide); };
    switch (key) {
    case GridKey::Left: place_.column = step(place_.column, -1); break;
    case GridKey::Right: place_.column = step(place_.column, 1); break;
    case GridKey::Up: place_.row = step(place_.row, -1); break;
    case GridKey::Down: place_.row = step(place_.row, 1); break;
    // Click and Tab only show the cursor; the caller does the click itself.
    case GridKey::Click:
    case GridKey::Tab: break;
    }
}

}  // namespace windows
