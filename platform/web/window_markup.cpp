#include "platform/web/window_markup.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "board/grid.h"
#include "platform/twips.h"
#include "windows/control_names.h"
#include "windows/form1.h"
#include "windows/form1_menus.h"

namespace platform::web {
namespace {

// Text as markup reads it, in an element or an attribute's quotes.
std::string escaped(std::string_view text)
{
    std::string written;
    for (const char c : text) {
        switch (c) {
        case '&': written += "&amp;"; break;
        case '<': written += "&lt;"; break;
        case '>': written += "&gt;"; break;
        case '"': written += "&quot;"; break;
        default: written += c;
        }
    }
    return written;
}

std::string px(int pixels)
{
    return std::to_string(pixels) + "px";
}

std::string menuBar()
{
    std::string html = R"(<div class="menu-bar" role="menubar">)";
    for (const windows::Menu& menu : windows::kForm1MenuBar) {
        const std::string caption = escaped(menu.caption);
        html += R"(<div class="menu"><button type="button" class="menu-caption" id=")" + escaped(menu.name) +
                R"(" role="menuitem" aria-haspopup="menu" aria-expanded="false">)" + caption + "</button>";
        html += R"(<div class="menu-list" role="menu" aria-label=")" + caption + R"(" hidden>)";
        for (const windows::MenuItem& item : menu.items) {
            if (item.isSeparator())
                html += R"(<div class="separator" id=")" + escaped(item.name) + R"(" role="separator"></div>)";
            else
                html += R"(<button type="button" class="menu-item" id=")" + escaped(item.name) +
                        R"(" role="menuitem" tabindex="-1">)" + escaped(item.caption) + "</button>";
        }
        html += "</div></div>";
    }
    return html + "</div>";
}

}  // namespace

WindowMarkup windowMarkup()
{
    WindowMarkup markup;
    const std::string caption = escaped(windows::kForm1Caption);
    // Unshown until the script has dealt and painted its first board, but laid out.
    markup.html = R"(<div class="stage"><section class="window unshown" id=")" + escaped(windows::kForm1Name) +
                  R"(" aria-label=")" + caption + R"(">)";
    // The icon is the script's to give: the page carries its picture once, for the tab too.
    // The window's caption is the page's heading.
    markup.html += R"(<div class="title-bar"><img class="icon" alt=""><h1 class="caption">)" + caption +
                   R"(</h1><button type="button" class="close" aria-label="Close">&#xd7;</button></div>)";
    markup.html += menuBar();

    // The canvas is a picture of the panels, which assistive technology has from the panels themselves.
    markup.html +=
        R"(<div class="grid" role="group" aria-label="Panels"><canvas class="paint" aria-hidden="true"></canvas>)";
    markup.style = ".grid{width:" + px(twipsToPixels(windows::kForm1ClientWidth)) +
                   ";height:" + px(twipsToPixels(windows::kForm1ClientHeight)) + "}";
    // In reading order, row by row, whatever the panels' numbers: a screen reader
    // reads them in the document's order. Panel 1 holds the keyboard's way in.
    std::vector<board::Panel> reading(board::kPanels.begin(), board::kPanels.end());
    std::stable_sort(reading.begin(), reading.end(), [](board::Panel a, board::Panel b) {
        const PixelRect first = twipsToPixels(windows::panelRect(a)), second = twipsToPixels(windows::panelRect(b));
        return first.top != second.top ? first.top < second.top : first.left < second.left;
    });
    for (const board::Panel panel : reading) {
        const std::string name = windows::panelControlName(panel);
        const PixelRect place = twipsToPixels(windows::panelRect(panel));
        markup.html += R"(<div class="panel" id=")" + name + R"(" data-panel=")" + std::to_string(panel) +
                       R"(" role="checkbox" tabindex=")" + (panel == 1 ? "0" : "-1") + R"("></div>)";
        markup.style += "#" + name + "{left:" + px(place.left) + ";top:" + px(place.top) + ";width:" + px(place.width) +
                        ";height:" + px(place.height) + "}";
    }
    markup.html += "</div></section></div>";
    return markup;
}

}  // namespace platform::web
