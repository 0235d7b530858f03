#include "platform/web/window_markup.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <vector>

#include "board/grid.h"
#include "platform/twips.h"
#include "windows/control_names.h"
#include "windows/form1.h"
#include "windows/form1_menus.h"
#include "windows/frm_splash.h"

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

// A control's words, which the page measures to choose its resolution.
std::string words(std::string_view text)
{
    return R"(<span class="words">)" + escaped(text) + "</span>";
}

// The style rule that places the element `id` at `rect`, in twips (shell.html's .placed).
std::string placed(std::string_view id, TwipsRect rect)
{
    return "#" + std::string(id) + "{--l:" + std::to_string(rect.left) + ";--t:" + std::to_string(rect.top) +
           ";--w:" + std::to_string(rect.width) + ";--h:" + std::to_string(rect.height) + "}";
}

std::string menuBar()
{
    std::string html = R"(<div class="menu-bar" role="menubar">)";
    for (const windows::Menu& menu : windows::kForm1MenuBar) {
        html += R"(<div class="menu"><button type="button" class="menu-caption" id=")" + escaped(menu.name) +
                R"(" role="menuitem" aria-haspopup="menu" aria-expanded="false">)" + words(menu.caption) + "</button>";
        html += R"(<div class="menu-list" role="menu" aria-label=")" + escaped(menu.caption) + R"(" hidden>)";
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

void addMainWindow(WindowMarkup& markup)
{
    const std::string caption = escaped(windows::kForm1Caption);
    // Unshown until the script has dealt and painted its first board, but laid out.
    markup.html += R"(<section class="window unshown" id=")" + escaped(windows::kForm1Name) + R"(" aria-label=")" +
                   caption + R"(">)";
    // The icon is the script's to give: the page carries its picture once, for the tab too.
    // The window's caption is the page's heading.
    markup.html += R"(<div class="title-bar"><img class="icon" alt=""><h1 class="caption">)" +
                   words(windows::kForm1Caption) + R"(</h1><button type="button" class="close" aria-label="Close">)" +
                   words("\u00d7") + "</button></div>";
    markup.html += menuBar();

    // The canvas is a picture of the panels, which assistive technology has from the panels themselves.
    markup.html += R"(<div class="grid" role="group" aria-label="Panels"><canvas class="paint" aria-hidden="true">)"
                   R"(</canvas>)";
    markup.style += ".grid{--w:" + std::to_string(windows::kForm1ClientWidth) +
                    ";--h:" + std::to_string(windows::kForm1ClientHeight) + "}";
    // In reading order, row by row, whatever the panels' numbers: a screen reader
    // reads them in the document's order. Panel 1 holds the keyboard's way in.
    std::vector<board::Panel> reading(board::kPanels.begin(), board::kPanels.end());
    std::stable_sort(reading.begin(), reading.end(), [](board::Panel a, board::Panel b) {
        const TwipsRect first = windows::panelRect(a), second = windows::panelRect(b);
        return first.top != second.top ? first.top < second.top : first.left < second.left;
    });
    for (const board::Panel panel : reading) {
        const std::string name = windows::panelControlName(panel);
        markup.html += R"(<div class="panel placed" id=")" + name + R"(" data-panel=")" + std::to_string(panel) +
                       R"(" role="checkbox" tabindex=")" + (panel == 1 ? "0" : "-1") + R"("></div>)";
        markup.style += placed(name, windows::panelRect(panel));
    }
    markup.html += "</div></section>";
}

// Hidden until a win; modal while it shows, and named by its words.
void addWinScreen(WindowMarkup& markup)
{
    markup.html += R"(<section class="splash" id=")" + escaped(windows::kFrmSplashName) +
                   R"(" role="alertdialog" aria-modal="true" aria-label=")" + escaped(windows::kLabel1Caption) +
                   R"(" hidden>)";
    // The picture is as wide as its rectangle; the window clips what reaches past its right edge.
    markup.html += R"(<div class="picture placed" id=")" + escaped(windows::kImage1Name) +
                   R"("><canvas class="sized" role="img" aria-label=")" + escaped(windows::kImage1Description) +
                   R"("></canvas></div>)";
    markup.style += placed(windows::kImage1Name, windows::kImage1Rect) + "#" + std::string(windows::kImage1Name) +
                    " canvas{--w:" + std::to_string(windows::kImage1Rect.width) +
                    ";--h:" + std::to_string(windows::kImage1Rect.height) + "}";
    markup.html += R"(<div class="label placed" id=")" + escaped(windows::kLabel1Name) + R"(">)" +
                   words(windows::kLabel1Caption) + "</div>";
    markup.style += placed(windows::kLabel1Name, windows::kLabel1Rect);
    for (const auto& [name, rect, caption] :
         {std::tuple{windows::kCommand1Name, windows::kCommand1Rect, windows::kCommand1Caption},
          std::tuple{windows::kCommand2Name, windows::kCommand2Rect, windows::kCommand2Caption}}) {
        markup.html += R"(<button type="button" class="command placed" id=")" + escaped(name) + R"(">)" +
                       words(caption) + "</button>";
        markup.style += placed(name, rect);
    }
    markup.html += "</section>";
}

}  // namespace

WindowMarkup windowMarkup()
{
    WindowMarkup markup;
    markup.html = R"(<div class="stage">)";
    addMainWindow(markup);
    addWinScreen(markup);
    markup.html += "</div>";
    return markup;
}

}  // namespace platform::web
