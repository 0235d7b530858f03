#include "platform/web/web_runtime.h"

#include <algorithm>
#include <string>

#include "platform/twips.h"
#include "platform/web/page.h"
#include "windows/form1.h"
#include "windows/form1_menus.h"
#include "windows/frm_splash.h"
#include "windows/panel_look.h"

namespace platform::web {
namespace {

// The page's colours, as a light desktop scheme has them.
constexpr windows::DesktopColours kColours{{240, 240, 240}, {160, 160, 160}, {0, 0, 0}, {0, 120, 215}};

int packed(windows::Rgb rgb)
{
    return (rgb.red << 16) | (rgb.green << 8) | rgb.blue;
}

}  // namespace

void WebRuntime::start(windows::Form1& form1, windows::FrmSplash& frmSplash)
{
    onPage_ = this;
    form1_ = &form1;
    frmSplash_ = &frmSplash;
    const std::string caption(windows::kForm1Caption);
    pfCreateMainWindow(caption.c_str(), twipsToPixels(windows::kForm1ClientWidth),
                       twipsToPixels(windows::kForm1ClientHeight));
    for (std::size_t menu = 0; menu < windows::kForm1MenuBar.size(); ++menu) {
        const std::string menuCaption(windows::kForm1MenuBar[menu].caption);
        pfAddMenu(menuCaption.c_str());
        for (const windows::MenuItem& item : windows::kForm1MenuBar[menu].items) {
            const std::string itemCaption(item.caption);
            pfAddMenuItem(static_cast<int>(menu), item.isSeparator() ? "" : itemCaption.c_str());
        }
    }
    for (const board::Panel panel : board::kPanels) {
        const PixelRect place = twipsToPixels(windows::panelRect(panel));
        pfAddPanel(panel, place.left, place.top, place.width, place.height);
    }
    form1.Form_Load();
    // Paints every panel as it shows.
    pfShowMainWindow();
    const PixelRect picture = twipsToPixels(windows::kImage1Rect);
    pfPrepareSplashPicture(picture.width, picture.height);
}

void WebRuntime::repaintPanel(board::Panel panel)
{
    const windows::PanelLook look = windows::lookOf(*form1_, panel, kColours, pfGridHasFocus() != 0);
    pfPaintPanel(panel, packed(look.fill), packed(look.outline), look.ringShown ? 1 : 0, packed(look.ring),
                 twipsToPixels(look.ringWidthTwips), look.name.c_str(), look.checked ? 1 : 0);
}

void WebRuntime::cursorMoved(board::Panel from, board::Panel to)
{
    pfFollowCursor(to);
    repaintPanel(from);
    repaintPanel(to);
}

void WebRuntime::messageBox(std::string_view text, std::string_view title)
{
    std::string body(text);
    std::replace(body.begin(), body.end(), '\r', '\n');
    const std::string heading(title);
    pfMessageBox(body.c_str(), heading.c_str());
}

void WebRuntime::setTimerEnabled(bool enabled)
{
    pfSetTimerEnabled(enabled ? 1 : 0);
}

void WebRuntime::load(Form form)
{
    if (form != Form::frmSplash || splashLoaded_)
        return;
    splashLoaded_ = true;
    const auto rect = [](TwipsRect twips, std::string_view text, int kind) {
        const PixelRect place = twipsToPixels(twips);
        const std::string words(text);
        pfAddSplashChild(kind, place.left, place.top, place.width, place.height, words.c_str());
    };
    pfLoadSplash(twipsToPixels(windows::kSplashClientWidth), twipsToPixels(windows::kSplashClientHeight));
    rect(windows::kImage1Rect, windows::kImage1Description, kSplashPicture);
    rect(windows::kLabel1Rect, windows::kLabel1Caption, kSplashLabel);
    rect(windows::kCommand1Rect, windows::kCommand1Caption, kSplashPlayAgain);
    rect(windows::kCommand2Rect, windows::kCommand2Caption, kSplashQuit);
}

void WebRuntime::unloadSplash()
{
    if (!splashLoaded_)
        return;
    splashLoaded_ = false;
    pfUnloadSplash();
}

TwipsRect WebRuntime::frame(Form form)
{
    load(form);
    int place[4] = {};
    pfFrame(static_cast<int>(form), place);
    return pixelsToTwips(PixelRect{place[0], place[1], place[2], place[3]});
}

void WebRuntime::setFrame(Form form, TwipsRect frame)
{
    load(form);
    const PixelRect place = twipsToPixels(frame);
    pfSetFrame(static_cast<int>(form), place.left, place.top, place.width, place.height);
}

void WebRuntime::setEnabled(Form form, bool enabled)
{
    load(form);
    pfSetEnabled(static_cast<int>(form), enabled ? 1 : 0);
}

void WebRuntime::show(Form form)
{
    load(form);
    pfShow(static_cast<int>(form));
}

void WebRuntime::setFocus(Form form)
{
    pfSetFocus(static_cast<int>(form));
}

void WebRuntime::end()
{
    pfSetTimerEnabled(0);
    pfEnd();
}

}  // namespace platform::web
