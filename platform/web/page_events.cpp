// The page's events, which its script parts send here (page.h names the seam), to the game on the page.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <optional>

#include "platform/web/key_press.h"
#include "platform/web/packed_colour.h"
#include "platform/web/web_runtime.h"
#include "windows/button_keys.h"
#include "windows/contrast.h"
#include "windows/control_names.h"
#include "windows/form1.h"
#include "windows/form1_menus.h"
#include "windows/frm_splash.h"
#include "windows/panel_cursor.h"

using platform::web::WebRuntime;

extern "C" {

EMSCRIPTEN_KEEPALIVE void pfPanelClicked(int panel)
{
    WebRuntime::onPage().form1().Picture_Click(panel);
}

EMSCRIPTEN_KEEPALIVE void pfMenuItemChosen(int menu, int item)
{
    const windows::MenuItem& chosen =
        windows::kForm1MenuBar.at(static_cast<std::size_t>(menu)).items[static_cast<std::size_t>(item)];
    if (!chosen.isSeparator())
        (WebRuntime::onPage().form1().*chosen.click)();
}

// A panel took the page's focus by a click, a tap or a screen reader's move.
EMSCRIPTEN_KEEPALIVE void pfPanelFocused(int panel)
{
    WebRuntime::onPage().form1().Picture_GotFocus(panel);
}

// `key` is the key event's own name for the key; whether the grid took it comes back.
EMSCRIPTEN_KEEPALIVE int pfGridKeyPressed(const char* key, int repeat, int control, int alt, int logo)
{
    const std::optional<windows::GridKey> gridKey =
        windows::gridKeyFor({platform::web::keyNamed(key), repeat != 0, control != 0, alt != 0, logo != 0});
    if (!gridKey)
        return 0;
    WebRuntime::onPage().form1().Grid_KeyDown(*gridKey);
    return 1;
}

// A key goes down, repeats or comes up on a button of the page's windows, by the
// key event's name for it: whether that presses the button.
EMSCRIPTEN_KEEPALIVE int pfButtonKey(const char* key, int down, int repeat, int control, int alt, int logo)
{
    const windows::KeyPress press{platform::web::keyNamed(key), repeat != 0, control != 0, alt != 0, logo != 0};
    windows::ButtonKeys& keys = WebRuntime::onPage().buttonKeys();
    return (down != 0 ? keys.keyDown(press) : keys.keyUp(press)) ? 1 : 0;
}

// The button with the keyboard lost it: a press of Space begun on it ends there.
EMSCRIPTEN_KEEPALIVE void pfButtonFocusLeft()
{
    WebRuntime::onPage().buttonKeys().focusLeft();
}

EMSCRIPTEN_KEEPALIVE void pfTimerTicked()
{
    WebRuntime::onPage().form1().Timer1_Timer();
}

// One of the win screen's buttons, by its name.
EMSCRIPTEN_KEEPALIVE void pfSplashButtonClicked(const char* name)
{
    windows::FrmSplash& frmSplash = WebRuntime::onPage().frmSplash();
    if (name == windows::kCommand1Name)
        frmSplash.Command1_Click();
    else if (name == windows::kCommand2Name)
        frmSplash.Command2_Click();
}

// The title bar's close button: closing the main window ends the game.
EMSCRIPTEN_KEEPALIVE void pfCloseClicked()
{
    WebRuntime::onPage().unload(platform::Form::Form1);
}

// The colour, 0xRRGGBB, that words of colour `words` are written in on `ground`.
EMSCRIPTEN_KEEPALIVE int pfReadableOn(int ground, int words)
{
    return platform::web::packed(windows::readableOn(platform::web::unpacked(ground), platform::web::unpacked(words)));
}

// The page's words changed size, and with them the resolution that holds them.
EMSCRIPTEN_KEEPALIVE void pfResolutionChanged(int dpi)
{
    WebRuntime::onPage().relayOut(dpi);
}

// Every panel painted again: when the window first shows, when the grid gains or
// loses the keyboard (the cursor's ring follows), and when the device pixel ratio changes.
EMSCRIPTEN_KEEPALIVE void pfRepaintPanels()
{
    for (const board::Panel panel : board::kPanels)
        WebRuntime::onPage().repaintPanel(panel);
}

}  // extern "C"
