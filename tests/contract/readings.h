#pragma once

// What a runtime contract driver reads and presses, in the contract's own terms.

#include <ostream>
#include <string>

namespace fixtures {

enum class WinScreenKey { Space, Return, KeypadEnter, Escape, Tab, ShiftTab };

struct PanelReading {
    std::string name;
    bool checked;
    bool focused;
    bool operator==(const PanelReading&) const = default;
};

// A message box as a person reads it; line breaks as '\n'.
struct MessageBoxReading {
    std::string title;
    std::string text;
};

inline void PrintTo(const PanelReading& reading, std::ostream* out)
{
    *out << '"' << reading.name << '"' << (reading.checked ? " checked" : "") << (reading.focused ? " focused" : "");
}

}  // namespace fixtures
