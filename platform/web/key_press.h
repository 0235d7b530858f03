/*
 * Maps the names that the page's key events give keys onto the game's own KeyPress keys through a
 * fixed table, searched in order; a name the table lacks becomes Other.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "windows/key_press.h"

namespace platform::web {

// The keys the game tells apart, by the names the page's key events give them.
struct DomKey {
    std::string_view name;
    windows::KeyPress::Key key;
};

inline constexpr auto kDomKeys = std::to_array<DomKey>({
    {"ArrowLeft", windows::KeyPress::Key::Left},
    {"ArrowRight", windows::KeyPress::Key::Right},
    {"ArrowUp", windows::KeyPress::Key::Up},
    {"ArrowDown", windows::KeyPress::Key::Down},
    {"Tab", windows::KeyPress::Key::Tab},
    {" ", windows::KeyPress::Key::Space},
    {"Enter", windows::KeyPress::Key::Return},
});

constexpr windows::KeyPress::Key keyNamed(std::string_view name)
{
    const auto* found =
        std::find_if(kDomKeys.begin(), kDomKeys.end(), [name](const DomKey& key) { return key.name == name; });
    // A name must match whole and with its case, so "arrowleft" or "Left" gives Other. Space is
    // the single character the event reports.
    return found == kDomKeys.end() ? windows::KeyPress::Key::Other : found->key;
}

}  // namespace platform::web
