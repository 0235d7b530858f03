#pragma once

#include <string>

namespace platform::web {

// The main window as the page's own markup, laid out at the designed resolution
// from the windows' description (their names, captions, menus and twips), so that
// the browser builds and lays it out as it reads the page, before its script runs.
// The script finds the window there and shows it once its first board is dealt.
struct WindowMarkup {
    // The window's elements, in the document's reading order.
    std::string html;
    // Where the grid and its panels lie, as rules for the page's style sheet: the
    // page's security policy allows no style written into the markup itself.
    std::string style;
};

WindowMarkup windowMarkup();

}  // namespace platform::web
