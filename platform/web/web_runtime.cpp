/*
 * Carries out the web runtime's services as calls into the page's script, turning each length from
 * the game's twips into CSS pixels at the resolution the page chose. start() must come first: it
 * records this runtime and both windows, so that page events can reach them, and asks the page for
 * its resolution. Only then does it find, load and show the main window. relayOut() changes dpi_,
 * so every later conversion follows the new resolution, windowFrame's conversion back to twips
 * included.
 */
#include "platform/web/web_runtime.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/twips.h"
#include "platform/web/packed_colour.h"
#include "platform/web/page.h"
#include "windows/control_names.h"
#include "windows/form1.h"
#include "windows/frm_splash.h"
#include "windows/panel_look.h"

namespace platform::web {
namespace {

windows::DesktopColours desktopColours()
{
    // The page writes four packed colours in page.h's order: button face, shadow, button text,
    // highlight.
    std::array<int, 4> colours{};
    pfDesktopColours(colours.data());
    return {unpacked(colours[0]), unpacked(colours[1]), unpacked(colours[2]), unpacked(colours[3])};
}

// The page takes its text null-terminated.
std::string nullTerminated(std::string_view view)
{
    return std::string(view);
}

std::string named(Form form)
{
    return nullTerminated(windows::formName(form));
}

}  // namespace

void WebRuntime::start(windows::Form1& form1, windows::FrmSplash& frmSplash)
{
    onPage_ = this;
    form1_ = &form1;
    frmSplash_ = &frmSplash;
    // Every twips conversion below depends on this value, so it is read before anything is laid
    // out.
    dpi_ = pfDotsPerInch();
    pfFindMainWindow(nullTerminated(windows::kForm1Name).c_str(), nullTerminated(windows::kForm1Caption).c_str(),
                     twipsToPixels(windows::kForm1ClientWidth, dpi_), twipsToPixels(windows::kForm1ClientHeight, dpi_));
    form1.Form_Load();
    // Paints every panel as it shows.
    pfShowMainWindow();
    // The win picture is sized at the same resolution: a rectangle 1440 twips wide is 96 CSS
    // pixels at 96 dpi.
    const PixelRect picture = twipsToPixels(windows::kImage1Rect, dpi_);
    pfPrepareSplashPicture(picture.width, picture.height);
}

void WebRuntime::relayOut(int dpi)
{
    dpi_ = dpi;
    const PixelRect picture = twipsToPixels(windows::kImage1Rect, dpi_);
    pfRelaidOut(twipsToPixels(windows::kForm1ClientWidth, dpi_), twipsToPixels(windows::kForm1ClientHeight, dpi_),
                picture.width, picture.height);
    for (const board::Panel panel : board::kPanels)
        repaintPanel(panel);
}

void WebRuntime::repaintPanel(board::Panel panel)
{
    // The look is rebuilt on each call, from the page's current colours and whether the grid holds
    // focus, so a change in either shows at the next repaint.
    const windows::PanelLook look = windows::lookOf(*form1_, panel, desktopColours(), pfGridHasFocus() != 0);
    // Edges are converted, not sizes: at 96 dpi a panel at left 300 twips and 450 wide runs from
    // pixel 20 to 50, so it is 30 pixels wide.
    const PixelRect place = twipsToPixels(windows::panelRect(panel), dpi_);
    pfPaintPanel(panel, place.left, place.top, place.width, place.height, packed(look.fill), packed(look.outline),
                 twipsToPixels(look.outlineWidthTwips, dpi_), look.ringShown ? 1 : 0, packed(look.ring[0]),
                 packed(look.ring[1]), twipsToPixels(look.ringWidthTwips, dpi_), look.name.c_str(),
                 look.checked ? 1 : 0);
}

void WebRuntime::cursorMoved(board::Panel from, board::Panel to)
{
    // Focus follows first, then both panels are repainted, so the old one loses the cursor's look
    // and the new one gains it.
    pfFollowCursor(to);
    repaintPanel(from);
    repaintPanel(to);
}

void WebRuntime::messageBox(std::string_view text, std::string_view title)
{
    std::string body(text);
    // Each carriage return becomes a line feed, so a "\r\n" pair gives two line feeds.
    std::replace(body.begin(), body.end(), '\r', '\n');
    pfMessageBox(body.c_str(), nullTerminated(title).c_str());
}

void WebRuntime::startTimer()
{
    pfStartTimer();
}

void WebRuntime::stopTimer()
{
    pfStopTimer();
}

// The win screen is built with the page, from its markup: the game's loading
// and unloading put it on the page and take it off.
void WebRuntime::createSplash()
{
    pfLoadSplash();
}

void WebRuntime::destroySplash()
{
    pfUnloadSplash();
}

TwipsRect WebRuntime::windowFrame(Form form)
{
    std::array<int, 4> place{};
    pfFrame(named(form).c_str(), place.data());
    // The frame comes back in CSS pixels and is turned into twips at the current resolution: at 96
    // dpi, a left of 10 pixels gives 150 twips.
    return pixelsToTwips(PixelRect{place[0], place[1], place[2], place[3]}, dpi_);
}

void WebRuntime::placeWindow(Form form, TwipsRect frame)
{
    const PixelRect place = twipsToPixels(frame, dpi_);
    pfSetFrame(named(form).c_str(), place.left, place.top, place.width, place.height);
}

void WebRuntime::enableWindow(Form form, bool enabled)
{
    pfSetEnabled(named(form).c_str(), enabled ? 1 : 0);
}

void WebRuntime::showWindow(Form form)
{
    pfShow(named(form).c_str());
}

void WebRuntime::focusWindow(Form form)
{
    pfSetFocus(named(form).c_str());
}

void WebRuntime::end()
{
    pfEnd();
}

}  // namespace platform::web
