#pragma once

// The seam between the game's C++ and the page's script. The calls below are
// C++'s into the page, each answered by the script file named above it; the
// page's events come back into C++ through page_events.cpp's pf* functions.
// The game owns the board, the windows' twips and the resolution's pixels; the
// page owns its elements, where the windows lie on it, which resolution holds
// its words (resolution.js), and focus and input within it.
//
// Places and sizes are in CSS pixels; windows and controls go by their names
// (windows/control_names.h); colours are 0xRRGGBB. Both windows are in the
// page's markup from the start (window_markup.h), laid out in twips at the
// page's resolution, so that a new one moves nothing here.

extern "C" {

// resolution.js: the least resolution, in dots per inch and never below the
// designed 96, at which every word of each window lies whole in its control.
// From then on the page measures again as its words change size, and tells the
// game of a new resolution (pfResolutionChanged).
int pfDotsPerInch();
// resolution.js: the page at a new resolution, its grid `clientWidth` x
// `clientHeight` and its win picture `pictureWidth` x `pictureHeight`; the game
// then paints the panels again.
void pfRelaidOut(int clientWidth, int clientHeight, int pictureWidth, int pictureHeight);

// main_window.js: the main window found in the page's markup and its events
// wired; its grid `clientWidth` x `clientHeight`, as the game lays it out.
void pfFindMainWindow(const char* name, const char* caption, int clientWidth, int clientHeight);
// page.js: the page's colours, resolved now: button face, shadow, button text and highlight.
void pfDesktopColours(int* colours);
// main_window.js: shows the main window, its panels painted.
void pfShowMainWindow();
// main_window.js: the page's focus is the panel's own: the panel under the cursor
// holds it (pfFollowCursor). The panel lies at `left`, `top` in the grid, `width` x
// `height`, its outline `outlineWidth` wide. The cursor's ring, where shown, is two
// bands `ringWidth` wide, `ringOuter` then `ringInner`.
void pfPaintPanel(int panel, int left, int top, int width, int height, int fill, int outline, int outlineWidth,
                  int ringShown, int ringOuter, int ringInner, int ringWidth, const char* name, int checked);
// main_window.js: whether the keyboard focus is in the panel grid.
int pfGridHasFocus();
// main_window.js: moves the keyboard focus, if the grid holds it, to the panel under the cursor.
void pfFollowCursor(int panel);
// message_box.js
void pfMessageBox(const char* text, const char* title);
// page.js
void pfStartTimer();
void pfStopTimer();

// win_screen.js: the win picture, shown `width` x `height` CSS pixels, is drawn at
// the page's device pixel ratio while the page is idle (pfDrawSplashPicture), so
// that a win shows it at once.
void pfPrepareSplashPicture(int width, int height);
// win_screen.js: the win screen on the page, hidden, as the game loads it; and
// off it again as it unloads it, the main window taking input again.
void pfLoadSplash();
void pfUnloadSplash();

// page.js: the outer rectangle, title bar included, on the page: left, top, width, height.
void pfFrame(const char* window, int* place);
// page.js: places a window on the page by its name.
void pfSetFrame(const char* name, int left, int top, int width, int height);
// page.js
void pfSetEnabled(const char* window, int enabled);
// win_screen.js: shows the win screen, which takes the keyboard, and what it covers takes no
// input; the main window shows as its first board is painted (pfShowMainWindow).
void pfShow(const char* window);
// win_screen.js: the keyboard to the window, the grid's panel under the cursor in the main window.
void pfSetFocus(const char* window);
// page.js: the windows go and the page says that the game has ended.
void pfEnd();
}
