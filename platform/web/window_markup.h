#pragma once

#include <string>

namespace platform::web {

// Both windows as the page's own markup, from the windows' description (their
// names, captions, menus and twips), so that the browser builds and lays them out
// as it reads the page, before its script runs: the main window, unshown until
// its first board is dealt, and the win screen, hidden until a win. Lengths stay
// in twips, which the page's style sheet lays out at its resolution: a new one
// re-places nothing.
struct WindowMarkup {
    // The windows' elements, in the document's reading order.
    std::string html;
    // Where each control lies, in twips, as rules for the page's style sheet: the
    // page's security policy allows no style written into the markup itself.
    std::string style;
};

WindowMarkup windowMarkup();

}  // namespace platform::web
