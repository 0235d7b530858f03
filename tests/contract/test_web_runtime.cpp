// The runtime contract on the web back end, run in the page itself by Chromium
// (contract.test.mjs). The driver's input is a person's: mouse clicks, drags and
// keys sent through the DevTools protocol, which the page handles while the test
// waits for them (Asyncify lets a test wait for the page's events mid-way).

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "contract/runtime_contract.h"
#include "platform/web/key_press.h"
#include "platform/web/web_runtime.h"

using namespace fixtures;
using platform::PixelRect;

namespace {

// Input through the browser, as from the person at it (contract.test.mjs does it).
// Mouse places are the page's CSS pixels; modifiers are Alt 1, Ctrl 2, Meta 4, Shift 8.
constexpr int kShift = 8;
// JavaScript, which clang-format would read as C++.
// clang-format off
EM_ASYNC_JS(void, mouseClick, (int x, int y), { await pfDrive('click', x, y); });
EM_ASYNC_JS(void, mouseDrag, (int fromX, int fromY, int toX, int toY),
            { await pfDrive('drag', fromX, fromY, toX, toY); });
EM_ASYNC_JS(void, keyPress, (const char* key, int modifiers, int repeat),
            { await pfDrive('key', UTF8ToString(key), modifiers, !!repeat); });
EM_ASYNC_JS(void, keyDown, (const char* key, int repeat), { await pfDrive('keyDown', UTF8ToString(key), !!repeat); });
EM_ASYNC_JS(void, keyUp, (const char* key), { await pfDrive('keyUp', UTF8ToString(key)); });

// What the page shows, read from its document.
EM_JS(int, elementShown, (const char* selector), {
    var found = document.querySelector(UTF8ToString(selector));
    return found && !found.hidden && found.isConnected ? 1 : 0;
});
EM_JS(int, elementExists, (const char* selector), { return document.querySelector(UTF8ToString(selector)) ? 1 : 0; });
// Where the element is: on the page (its bounding box), or with `inside`, in the
// client area of the window that holds it; left, top, width, height.
EM_JS(void, readPlace, (const char* selector, int inside, int* place), {
    var element = document.querySelector(UTF8ToString(selector));
    var values = [element.offsetLeft, element.offsetTop, element.offsetWidth, element.offsetHeight];
    if (!inside) {
        var box = element.getBoundingClientRect();
        values = [box.left, box.top, box.width, box.height];
    }
    for (var i = 0; i < 4; ++i)
        HEAP32[(place >> 2) + i] = Math.round(values[i]);
});
EM_JS(int, focusIn, (const char* selector), {
    var element = document.querySelector(UTF8ToString(selector));
    return element && element.contains(document.activeElement) ? 1 : 0;
});
// The id of the element with the keyboard, if it lies in the element `selector` finds.
EM_JS(void, focusedIn, (const char* selector, char* into, int size), {
    var within = document.querySelector(UTF8ToString(selector));
    var focus = document.activeElement;
    stringToUTF8(within && within.contains(focus) && focus !== within ? focus.id : "", into, size);
});
// Gives the element the keyboard, or clicks it, as script does: the page's own
// security policy refuses script from a string.
EM_JS(void, focusElement, (const char* selector), { document.querySelector(UTF8ToString(selector)).focus(); });
EM_JS(void, clickElement, (const char* selector), { document.querySelector(UTF8ToString(selector)).click(); });
// The element's text as shown, its line breaks as '\n'.
EM_JS(void, readText, (const char* selector, char* into, int size), {
    stringToUTF8(document.querySelector(UTF8ToString(selector)).innerText, into, size);
});
// Menu `index` of the menu bar as shown, "File: New Game - Quit"; false past the last.
EM_JS(int, readMenu, (int index, char* into, int size), {
    var menu = document.querySelectorAll('.menu')[index];
    if (!menu)
        return 0;
    var items = Array.prototype.map.call(menu.querySelectorAll('.menu-item, .separator'), function (item) {
        return item.classList.contains('separator') ? '-' : item.textContent;
    });
    stringToUTF8(menu.querySelector('.menu-caption').textContent + ': ' + items.join(' '), into, size);
    return 1;
});
EM_JS(void, readAttribute, (const char* selector, const char* name, char* into, int size), {
    stringToUTF8(document.querySelector(UTF8ToString(selector)).getAttribute(UTF8ToString(name)) || "", into, size);
});
// The menu caption over the item with this caption, as a selector.
EM_JS(void, menuOf, (const char* caption, char* into, int size), {
    var text = UTF8ToString(caption);
    var menus = Array.prototype.slice.call(document.querySelectorAll('.menu'));
    var index = menus.findIndex(function (menu) {
        return Array.prototype.some.call(menu.querySelectorAll('.menu-item'), function (item) {
            return item.textContent === text;
        });
    });
    stringToUTF8('.menu:nth-child(' + (index + 1) + ') .menu-caption', into, size);
});
EM_JS(void, markItem, (const char* caption), {
    var text = UTF8ToString(caption);
    document.querySelectorAll('.menu-item').forEach(function (item) {
        item.toggleAttribute('data-chosen', item.textContent === text);
    });
});
// The page's words once the game has ended; those seen before are marked, so that
// only a new ending counts.
EM_JS(void, markEndingsSeen, (), {
    document.querySelectorAll('.ended').forEach(function (said) { said.dataset.seen = 'yes'; });
});
// The page's desktop as loaded, with the main window's markup, which each test's game finds.
EM_JS(void, keepPage, (), { Module.loadedDesktop = document.getElementById('desktop').innerHTML; });
// Takes a test's game off the page, as a new page would start without it.
EM_JS(void, clearPage, (), {
    document.getElementById('desktop').innerHTML = Module.loadedDesktop;
    document.querySelectorAll('dialog').forEach(function (box) { box.remove(); });
    PF.panels = {};
    PF.splash = null;
    PF.ended = false;
});
EM_JS(void, reportFinished, (int failed), { window.testsFailed = failed; });
// clang-format on

PixelRect placeOf(const std::string& selector, bool inside = false)
{
    std::array<int, 4> place{};
    readPlace(selector.c_str(), inside ? 1 : 0, place.data());
    return {place[0], place[1], place[2], place[3]};
}

void clickMiddleOf(const std::string& selector)
{
    const PixelRect box = placeOf(selector);
    mouseClick(box.left + box.width / 2, box.top + box.height / 2);
}

std::string selectorOf(std::string_view name)
{
    return "#" + std::string(name);
}

const std::string kMainWindow = selectorOf(windows::kForm1Name);
const std::string kWinScreen = selectorOf(windows::kFrmSplashName);

std::string panelSelector(board::Panel panel)
{
    return selectorOf(windows::panelControlName(panel));
}

// The name contract.test.mjs knows a win screen's key by: the key event's own,
// but for the keypad's Enter, whose event is named Enter too.
const char* keyName(WinScreenKey key)
{
    switch (key) {
    case WinScreenKey::Space: return " ";
    case WinScreenKey::Return: return "Enter";
    case WinScreenKey::KeypadEnter: return "NumpadEnter";
    case WinScreenKey::Escape: return "Escape";
    case WinScreenKey::Tab:
    case WinScreenKey::ShiftTab: return "Tab";
    }
    return "a";
}

// The key event's name for `key`; a letter stands for the keys the game does not tell apart.
std::string domKey(windows::KeyPress::Key key)
{
    const auto& keys = platform::web::kDomKeys;
    const auto* found =
        std::find_if(keys.begin(), keys.end(), [key](const platform::web::DomKey& dom) { return dom.key == key; });
    return std::string(found == keys.end() ? "a" : found->name);
}

class WebDriver {
public:
    WebDriver() = default;
    WebDriver(const WebDriver&) = delete;
    WebDriver& operator=(const WebDriver&) = delete;

    // The game ends, if it has not, and its windows go with it.
    ~WebDriver()
    {
        if (!game_)
            return;
        game_->runtime.endProgram();
        EXPECT_FALSE(elementExists(kMainWindow.c_str()) || elementExists(kWinScreen.c_str()) || elementExists("dialog"))
            << "a window was left on the page";
        clearPage();
    }

    void start(const board::Board& first)
    {
        game_.emplace();
        game_->runtime.script(first);
        game_->runtime.start(game_->form1, game_->frmSplash);
    }
    void script(const board::Board& next) { game_->runtime.script(next); }
    windows::Form1& form1() { return game_->form1; }
    platform::Runtime& runtime() { return game_->runtime; }
    int dpi() { return game_->runtime.dpi(); }

    void click(board::Panel panel) { clickMiddleOf(panelSelector(panel)); }
    void press(windows::KeyPress key)
    {
        keyPress(domKey(key.key).c_str(), (key.alt ? 1 : 0) | (key.control ? 2 : 0) | (key.logo ? 4 : 0),
                 key.repeat ? 1 : 0);
    }
    // To the menu bar's last caption, from where Tab goes to the grid.
    void moveFocusOutOfTheGrid() { focusElement(".menu:last-child .menu-caption"); }
    void chooseMenuItem(std::string_view caption)
    {
        const std::string text(caption);
        std::array<char, 64> menu{};
        menuOf(text.c_str(), menu.data(), static_cast<int>(menu.size()));
        clickMiddleOf(menu.data());
        markItem(text.c_str());
        clickMiddleOf(".menu-item[data-chosen]");
    }

    std::vector<std::string> menuBar()
    {
        std::vector<std::string> shown;
        std::array<char, 256> line{};
        for (int menu = 0; readMenu(menu, line.data(), static_cast<int>(line.size())); ++menu)
            shown.emplace_back(line.data());
        return shown;
    }
    // A page's script cannot wait for a box: it is open once `open` returns.
    void duringMessageBox(const std::function<void()>& open,
                          const std::function<void(const MessageBoxReading&)>& meanwhile)
    {
        open();
        ASSERT_TRUE(runUntil([] { return elementShown("dialog[open]") != 0; })) << "no message box";
        std::array<char, 512> title{}, text{};
        readText("dialog[open] .title-bar", title.data(), static_cast<int>(title.size()));
        readText("dialog[open] .text", text.data(), static_cast<int>(text.size()));
        meanwhile({title.data(), text.data()});
        clickMiddleOf("dialog[open] .ok");
        EXPECT_TRUE(runUntil([] { return elementExists("dialog") == 0; })) << "the box stayed";
    }

    // Lets the page handle its events, until `condition` holds or `milliseconds` pass.
    bool runUntil(const std::function<bool()>& condition, int milliseconds = kPatience)
    {
        for (const double begin = emscripten_get_now(); emscripten_get_now() - begin < milliseconds;
             emscripten_sleep(1)) {
            if (condition())
                return true;
        }
        return condition();
    }
    // Chromium runs a wait of no time before the timers already overdue, so this
    // waits one millisecond, after them. A timer started anew at that moment ticks
    // within the wait too, so on a page the timer's rhythm cannot be told from here.
    void handleWaitingEvents() { emscripten_sleep(1); }
    // A page's program has no exit status: it ends when the page says so, taken as 0.
    int runUntilProgramEnds(const std::function<void()>& act, int milliseconds)
    {
        markEndingsSeen();
        act();
        for (const double begin = emscripten_get_now(); emscripten_get_now() - begin < milliseconds;
             emscripten_sleep(1)) {
            if (elementExists(".ended:not([data-seen])"))
                return 0;
        }
        return -1;
    }

    // By its title bar, as a person drags it.
    void moveMainWindow(int left, int top)
    {
        const PixelRect frame = placeOf(kMainWindow);
        mouseDrag(frame.left + 60, frame.top + 11, left + 60, top + 11);
    }
    PixelRect mainFrame() { return placeOf(kMainWindow, true); }
    PixelRect winScreenFrame() { return placeOf(kWinScreen, true); }
    PixelRect panelPlace(board::Panel panel) { return placeOf(panelSelector(panel), true); }
    PixelRect winScreenChild(std::string_view name) { return placeOf(selectorOf(name), true); }

    bool mainWindowShown() { return elementShown(kMainWindow.c_str()) != 0; }
    bool winScreenLoaded() { return elementExists(kWinScreen.c_str()) != 0; }
    bool winScreenShown() { return elementShown(kWinScreen.c_str()) != 0; }
    bool winScreenIsAWindow() { return false; }
    void closeWinScreenThroughWindowSystem() {}
    // The title bar's close button. A page has no window system above it to close
    // the window where the win screen covers it; the button is pressed there all the same.
    void closeMainWindowThroughWindowSystem()
    {
        if (winScreenShown())
            clickElement(".title-bar .close");
        else
            clickMiddleOf(".title-bar .close");
    }
    void pressOnWinScreen(WinScreenKey key) { keyPress(keyName(key), key == WinScreenKey::ShiftTab ? kShift : 0, 0); }
    void keyDown(WinScreenKey key, bool repeat) { ::keyDown(keyName(key), repeat ? 1 : 0); }
    void keyUp(WinScreenKey key) { ::keyUp(keyName(key)); }
    void clickWinScreenButton(std::string_view name) { clickMiddleOf(selectorOf(name)); }
    std::string winScreenFocus()
    {
        std::array<char, 64> name{};
        focusedIn(kWinScreen.c_str(), name.data(), static_cast<int>(name.size()));
        return name.data();
    }
    bool gridHasFocus() { return focusIn(".grid") != 0; }
    PanelReading readPanel(board::Panel panel)
    {
        const std::string selector = panelSelector(panel);
        std::array<char, 64> name{}, checked{};
        readAttribute(selector.c_str(), "aria-label", name.data(), static_cast<int>(name.size()));
        readAttribute(selector.c_str(), "aria-checked", checked.data(), static_cast<int>(checked.size()));
        return {name.data(), std::string_view(checked.data()) == "true", focusIn(selector.c_str()) != 0};
    }

private:
    struct Game {
        Scripted<platform::web::WebRuntime> runtime;
        windows::Form1 form1{runtime};
        windows::FrmSplash frmSplash{runtime};
    };
    std::optional<Game> game_;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Web, RuntimeContract, WebDriver);

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    keepPage();
    const int failed = RUN_ALL_TESTS();
    reportFinished(failed);
    return failed;
}
