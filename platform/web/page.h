#pragma once

// The page's side of the web back end, written in JavaScript (page.js) and called
// from C++. Places and sizes are in CSS pixels; forms are platform::Form values;
// colours are 0xRRGGBB.

extern "C" {

void pfCreateMainWindow(const char* caption, int clientWidth, int clientHeight);
void pfAddMenu(const char* caption);
// A separator where the caption is empty.
void pfAddMenuItem(int menu, const char* caption);
void pfAddPanel(int panel, int left, int top, int width, int height);
// Shows the main window, its panels painted.
void pfShowMainWindow();
// The page's focus is the panel's own: the panel under the cursor holds it (pfFollowCursor).
void pfPaintPanel(int panel, int fill, int outline, int ringShown, int ring, int ringWidth, const char* name,
                  int checked);
// Whether the keyboard focus is in the panel grid.
int pfGridHasFocus();
// Moves the keyboard focus, if the grid holds it, to the panel under the cursor.
void pfFollowCursor(int panel);
void pfMessageBox(const char* text, const char* title);
void pfSetTimerEnabled(int enabled);

// The win picture, shown `width` x `height` CSS pixels, is drawn at the page's device
// pixel ratio while the page is idle (pfDrawSplashPicture), so that a win shows it at once.
void pfPrepareSplashPicture(int width, int height);
enum SplashChild { kSplashPicture, kSplashLabel, kSplashPlayAgain, kSplashQuit };
void pfLoadSplash(int clientWidth, int clientHeight);
void pfAddSplashChild(int kind, int left, int top, int width, int height, const char* text);
void pfUnloadSplash();

// The outer rectangle, title bar included, on the page: left, top, width, height.
void pfFrame(int form, int* place);
void pfSetFrame(int form, int left, int top, int width, int height);
void pfSetEnabled(int form, int enabled);
void pfShow(int form);
void pfSetFocus(int form);
// The windows go and the page says that the game has ended.
void pfEnd();
}
