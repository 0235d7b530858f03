#pragma once

#include <array>
#include <string>

#include "board/grid.h"
#include "windows/rgb.h"

namespace windows {

class Form1;

// Each of the keyboard cursor's two bands, drawn inside the panel's outline: two pixels at 96 dpi.
inline constexpr int kCursorRingWidth = 30;

// What assistive technology calls a panel: its place on the screen, "Row 2, column 3".
std::string panelName(board::Panel panel);

// The entries of the desktop's colour scheme that a panel is painted with.
struct DesktopColours {
    Rgb buttonFace;
    Rgb shadow;
    Rgb buttonText;
    Rgb highlight;
};

// Everything a back end shows of a panel, to the eye and to assistive technology.
struct PanelLook {
    // Fills the panel's rectangle.
    Rgb fill;
    // `outlineWidthTwips` wide, just inside the rectangle; neighbours overlap by
    // as much, so the lines between panels are single.
    Rgb outline;
    int outlineWidthTwips;
    // The keyboard cursor's ring, just inside the outline, when `ringShown`: bands
    // from the outside in, each `ringWidthTwips` wide. The scheme's highlight, then
    // black or white, whichever stands out from the button face, so that the ring
    // shows at 3 to 1 or more on a panel of either colour: the highlight alone is
    // about as light as red.
    bool ringShown;
    std::array<Rgb, 2> ring;
    int ringWidthTwips;
    // A check box named by its place on the screen, checked when red, focused
    // while it holds the keyboard cursor and the grid has the focus.
    std::string name;
    bool checked;
    bool focused;

    bool operator==(const PanelLook&) const = default;
};

// How `panel` shows now: its colour on `form1`'s board, the cursor, and whether the
// panel grid holds the keyboard focus. The cursor's ring shows only after the
// first key, so a player who only uses the mouse never sees it.
PanelLook lookOf(const Form1& form1, board::Panel panel, const DesktopColours& colours, bool gridHasFocus);

}  // namespace windows
