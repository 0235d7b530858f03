#pragma once

#include <array>
#include <cstddef>

#include "board/grid.h"

namespace board {

// One value for each panel, reached by panel number. This is the only code that
// knows panels count from 1 while storage counts from 0.
template <typename T>
class PerPanel {
public:
    constexpr PerPanel() = default;
    // Every panel holds `value`.
    constexpr explicit PerPanel(const T& value) { values_.fill(value); }
    // `values` holds Picture1's value first.
    constexpr explicit PerPanel(const std::array<T, kPanelCount>& values) : values_(values) {}

    constexpr T& operator[](Panel panel) { return values_[index(panel)]; }
    constexpr const T& operator[](Panel panel) const { return values_[index(panel)]; }

    // In panel order, Picture1 first.
    constexpr auto begin() { return values_.begin(); }
    constexpr auto end() { return values_.end(); }
    constexpr auto begin() const { return values_.begin(); }
    constexpr auto end() const { return values_.end(); }

    bool operator==(const PerPanel&) const = default;

private:
    static constexpr std::size_t index(Panel panel) { return static_cast<std::size_t>(panel - 1); }

    std::array<T, kPanelCount> values_{};
};

}  // namespace board
