#pragma once

#include <span>
#include <string_view>

#include "board/board.h"
#include "platform/runtime.h"
#include "windows/panel_cursor.h"
#include "windows/version.h"

namespace windows {

// The main window's handlers. The board here is the only record of the panel
// colours; the platform paints from it.
class Form1 {
public:
    explicit Form1(platform::Runtime& runtime) : runtime_(runtime) {}
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    const board::Board& board() const { return board_; }
    const PanelCursor& cursor() const { return cursor_; }

    // Runs once, before the window is first shown: seeds the generator and deals.
    void Form_Load();
    // Picture1_Click … Picture25_Click.
    void Picture_Click(board::Panel panel);
    // A key pressed while the panel grid has the focus: the arrows move the cursor,
    // Space and Return click the panel under it as the mouse would.
    void Grid_KeyDown(GridKey key);
    // A panel took the keyboard focus other than by a key: the cursor goes there, so
    // that Space clicks the panel that has the focus.
    void Picture_GotFocus(board::Panel panel);
    void Timer1_Timer();
    void mnuNew_Click();
    void mnuQuit_Click();
    void mnuInstr_Click();
    void mnuAbout_Click();

private:
    // Repaints the panels and has the next tick poll the board.
    void coloursChanged(std::span<const board::Panel> panels);
    void winSequence();

    platform::Runtime& runtime_;
    board::Board board_;
    PanelCursor cursor_;
};

inline constexpr std::string_view kForm1Caption = "Panelflip v" PANELFLIP_VERSION;
// The client area is exactly the panel grid.
inline constexpr int kForm1ClientWidth = 4815;
inline constexpr int kForm1ClientHeight = 4215;

// A panel's rectangle in the client area. Panels are one pixel (15 twips)
// larger than the pitch, so each overlaps its right and lower neighbours.
constexpr platform::TwipsRect panelRect(board::Panel panel)
{
    const board::Place place = board::placeOf(panel);
    return {960 * (place.column - 1), 840 * (place.row - 1), 975, 855};
}

inline constexpr std::string_view kInstructionsTitle = "Instructions";
inline constexpr std::string_view kInstructionsText =
    "The objective of the game is to turn all the panels to either the\r"
    " 'on' or 'off' position.\r"
    "\r"
    "When you click on a panel, that panel and all panels\r"
    "surrounding it change their state.";

inline constexpr std::string_view kAboutTitle = "About";
inline constexpr std::string_view kAboutText = "Panelflip v" PANELFLIP_VERSION "\r"
                                               "Twenty-five panels, one colour, any number of clicks.\r"
                                               "Written by the Panelflip developers in C++.\r";

}  // namespace windows
