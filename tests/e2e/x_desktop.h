#pragma once

// A person at an X desktop: sees windows and pixels, moves and clicks the mouse,
// presses keys. Everything goes through the X server (XTest for input); nothing
// here knows the game's code.

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using WindowId = unsigned long;

// The game's main window is known by its title.
inline const QString kGameTitle = QStringLiteral(PANELFLIP_TITLE);

// How long to wait for what an action should bring, whatever it is: long enough
// that only a hung program misses it, on a machine as busy as it may be. A wait
// that succeeds returns at once; how fast the game answers is the benchmarks' to
// measure, not the tests'.
inline constexpr int kPatience = 30000;

// Polls `condition` every 10 ms: true as soon as it holds, false when `milliseconds` pass first.
bool waitFor(const std::function<bool()>& condition, int milliseconds);

class XDesktop {
public:
    // Connects to $DISPLAY; fails with a message when there is no server or no XTest.
    // With E2E_DESKTOP=pixels, the windows are known from the screen alone (pixel_desktop.h).
    static std::unique_ptr<XDesktop> open(QString* error);
    virtual ~XDesktop();

    // Top-level windows the window manager manages for process `pid`, mapped ones only.
    virtual std::vector<WindowId> windowsOf(qint64 pid);
    virtual QString title(WindowId window);
    // The game's main window among those of process `pid`; 0 while it has none.
    WindowId gameWindowOf(qint64 pid);
    // The window the window manager has given the keyboard (_NET_ACTIVE_WINDOW); 0 for none.
    virtual WindowId activeWindow();
    // The window this one stands above, as its program asked the window manager
    // (WM_TRANSIENT_FOR; 0 for none); nothing where the desktop does not tell.
    virtual std::optional<WindowId> transientFor(WindowId window);
    // The client area, and the outer rectangle with the title bar and border, in screen pixels.
    virtual QRect clientRect(WindowId window);
    virtual QRect frameRect(WindowId window);
    // Whether a program may choose where its windows open: yes on X11, no on Wayland.
    virtual bool programsPlaceWindows();
    // Whether every window of the game is known with its title, not only the main window and the win screen.
    virtual bool tellsWindowsApart();

    QImage grabScreen();
    // Only `area` of the screen: cheap enough to poll while a window first paints.
    QImage grab(QRect area);

    void moveMouse(QPoint to);
    void click(QPoint at);
    // Clicks `count` times in quick succession with `button` (1 left, 2 middle, 3 right).
    void click(QPoint at, int button, int count);
    // Presses the left button at `from`, moves in steps and lets go at `to`.
    void drag(QPoint from, QPoint to);
    // Presses and releases a key named as X names it ("Return", "Down", ...).
    void key(const char* keysymName);
    // Holds a key down for `milliseconds`, the X server repeating it as it does a finger's.
    void holdKey(const char* keysymName, int milliseconds);
    // Holds `modifier` down while pressing `key`, as for Alt+F4 ("Alt_L", "F4").
    void chord(const char* modifier, const char* key);

    // Asks the window's program whether it still answers, as window managers do
    // (_NET_WM_PING): true when the answer comes within `milliseconds`.
    bool answersPing(WindowId window, int milliseconds);
    // A window of another program that takes the keyboard focus (0 if none showed), and its end.
    virtual WindowId openOtherWindow(QRect area);
    virtual void closeOtherWindow(WindowId window);

protected:
    struct Connection;
    explicit XDesktop(std::unique_ptr<Connection>&& connection);
    void placeMouse();

private:
    bool isNested() const;
    QPoint farCorner() const;
    void parkMouse();
    // Whether the X server of the game's windows has `button` (1 left) down.
    bool buttonHeld(int button);
    // Whether `at` is in the client area of a window the window manager manages.
    bool onClientArea(QPoint at);

    std::unique_ptr<Connection> x_;
};
