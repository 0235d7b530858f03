/*
 * Builds a panel's look from Form1's board and cursor and the desktop scheme, working out the grid
 * line colour again on each call.
 */
#include "windows/panel_look.h"

#include "windows/contrast.h"
#include "windows/form1.h"
#include "windows/grid_line.h"

namespace windows {

std::string panelName(board::Panel panel)
{
    const board::Place place = board::placeOf(panel);
    // Rows and columns count from 1, so the top-left panel is "Row 1, column 1".
    return "Row " + std::to_string(place.row) + ", column " + std::to_string(place.column);
}

PanelLook lookOf(const Form1& form1, board::Panel panel, const DesktopColours& colours, bool gridHasFocus)
{
    const bool red = form1.board().colour(panel) == board::Colour::Red;
    // The panel counts as focused when the grid has the focus and the cursor is here; its ring
    // also waits until a key has shown the cursor.
    const bool focused = gridHasFocus && form1.cursor().panel() == panel;
    return {
        .fill = red ? kRed : colours.buttonFace,
        .outline = gridLineColour(colours.buttonFace, colours.shadow, colours.buttonText),
        .outlineWidthTwips = kGridLineWidth,
        .ringShown = focused && form1.cursor().shown(),
        .ring = {colours.highlight, starkestAgainst(colours.buttonFace)},
        .ringWidthTwips = kCursorRingWidth,
        .name = panelName(panel),
        .checked = red,
        .focused = focused,
    };
}

}  // namespace windows
