#pragma once

// The page's side of the web back end, written in JavaScript (page.js, with
// layout.js and menu_bar.js) and called from C++. Places and sizes are in CSS
// pixels; windows and controls go by their names (windows/control_names.h);
// colours are 0xRRGGBB.

extern "C" {

// The resolution to lay the windows out at, in dots per inch: the designed 96, or
// more where the player's smallest font is larger than the windows' own. Their
// sizes in CSS pixels follow from it, and so do the page's bars and font.
int pfDotsPerInch();

// The main window as the page's markup holds it (window_markup.h), laid out at the
// designed resolution; its grid `clientWidth` x `clientHeight` as the game lays it out.
// At another resolution the game moves its panels (pfSetFrame).
void pfFindMainWindow(const char* name, const char* caption, int clientWidth, int clientHeight);
// The page's colours, resolved now: button face, shadow, button text and highlight.
void pfDesktopColours(int* colours);
// Shows the main window, its panels painted.
void pfShowMainWindow();
// The page's focus is the panel's own: the panel under the cursor holds it (pfFollowCursor).
// The panel lies at `left`, `top` in the grid, `width` x `height`, its outline `outlineWidth`
// wide. The cursor's ring, where shown, is two bands `ringWidth` wide, `ringOuter` then `ringInner`.
void pfPaintPanel(int panel, int left, int top, int width, int height, int fill, int outline, int outlineWidth,
                  int ringShown, int ringOuter, int ringInner, int ringWidth, const char* name, int checked);
// Whether the keyboard focus is in the panel grid.
int pfGridHasFocus();
// Moves the keyboard focus, if the grid holds it, to the panel under the cursor.
void pfFollowCursor(int panel);
void pfMessageBox(const char* text, const char* title);
void pfStartTimer();
void pfStopTimer();

// The win picture, shown `width` x `height` CSS pixels, is drawn at the page's device
// pixel ratio while the page is idle (pfDrawSplashPicture), so that a win shows it at once.
void pfPrepareSplashPicture(int width, int height);
// The win screen, hidden, and its children in tab order; the first button has the keyboard when it shows.
void pfCreateSplash(const char* name, int clientWidth, int clientHeight);
void pfAddSplashPicture(const char* name, int left, int top, int width, int height, const char* description);
void pfAddSplashLabel(const char* name, int left, int top, int width, int height, const char* text);
void pfAddSplashButton(const char* name, int left, int top, int width, int height, const char* caption);
void pfDestroySplash();

// The outer rectangle, title bar included, on the page: left, top, width, height.
void pfFrame(const char* window, int* place);
// Places a window on the page, or a panel in its grid, by its name.
void pfSetFrame(const char* name, int left, int top, int width, int height);
void pfSetEnabled(const char* window, int enabled);
void pfShow(const char* window);
void pfSetFocus(const char* window);
// The windows go and the page says that the game has ended.
void pfEnd();
}
