#pragma once

#include <array>
#include <span>
#include <string_view>

#include "windows/form1.h"

namespace windows {

// A menu item, or a separator when its caption is "-" (it then has no handler).
struct MenuItem {
    std::string_view name;
    std::string_view caption;
    void (Form1::*click)();

    constexpr bool isSeparator() const { return caption == "-"; }
};

struct Menu {
    std::string_view name;
    std::string_view caption;
    std::span<const MenuItem> items;
};

inline constexpr auto kFileMenu = std::to_array<MenuItem>({
    {"mnuNew", "New Game", &Form1::mnuNew_Click},
    {"mnuDash", "-", nullptr},
    {"mnuQuit", "Quit", &Form1::mnuQuit_Click},
});

inline constexpr auto kHelpMenu = std::to_array<MenuItem>({
    {"mnuInstr", "Instructions", &Form1::mnuInstr_Click},
    {"mnuDash2", "-", nullptr},
    {"mnuAbout", "About", &Form1::mnuAbout_Click},
});

// The menu bar, left to right. No access keys, shortcuts or check marks.
inline constexpr auto kForm1MenuBar = std::to_array<Menu>({
    {"mnuFile", "File", kFileMenu},
    {"mnuHelp", "Help", kHelpMenu},
});

}  // namespace windows
