#include "x_desktop.h"

#include "pixel_desktop.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

// X headers last: their macros (None, Bool, Status, ...) would break Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

struct XDesktop::Connection {
    // Where the game's windows are known: their list, titles and places.
    Display* display = nullptr;
    Window root = 0;
    // Where the person sees and acts: the same server, or the outer one that shows
    // a nested desktop in a window at its top left, pixel for pixel.
    Display* screen = nullptr;
    Window screenRoot = 0;
    unsigned long pings = 0;
    ~Connection()
    {
        if (screen && screen != display)
            XCloseDisplay(screen);
        if (display)
            XCloseDisplay(display);
    }
};

namespace {

// Reads a window property of 32-bit items, as Xlib returns them (in longs).
std::vector<unsigned long> cardinals(Display* display, Window window, const char* name, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type, &actualType,
                           &format, &count, &after, &data) == Success &&
        data) {
        if (format == 32) {
            const auto* items = reinterpret_cast<unsigned long*>(data);
            values.assign(items, items + count);
        }
        XFree(data);
    }
    return values;
}

// Windows come and go while the test looks at them; a query about one that has
// just gone fails quietly instead of ending the test.
int ignoreError(Display* /*display*/, XErrorEvent* /*event*/)
{
    return 0;
}

void settle()
{
    QThread::msleep(15);
}

}  // namespace

XDesktop::XDesktop(std::unique_ptr<Connection>&& connection) : x_(std::move(connection))
{
}
XDesktop::~XDesktop() = default;

std::unique_ptr<XDesktop> XDesktop::open(QString* error)
{
    auto connection = std::make_unique<Connection>();
    // E2E_SCREEN_DISPLAY: the outer X server a nested compositor shows its desktop
    // in; the windows are known there too where the desktop has no Xwayland.
    const QByteArray outer = qgetenv("E2E_SCREEN_DISPLAY");
    connection->display = XOpenDisplay(qEnvironmentVariableIsSet("DISPLAY") ? nullptr : outer.constData());
    if (!connection->display) {
        *error = QStringLiteral("cannot open the X display '%1'").arg(qEnvironmentVariable("DISPLAY"));
        return nullptr;
    }
    connection->root = DefaultRootWindow(connection->display);
    connection->screen = connection->display;
    if (!outer.isEmpty() && qEnvironmentVariableIsSet("DISPLAY")) {
        connection->screen = XOpenDisplay(outer.constData());
        if (!connection->screen) {
            *error = QStringLiteral("cannot open the outer X display '%1'").arg(QString::fromLatin1(outer));
            return nullptr;
        }
    }
    connection->screenRoot = DefaultRootWindow(connection->screen);
    int event = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(connection->screen, &event, &errorBase, &major, &minor)) {
        *error = QStringLiteral("the X server has no XTest extension");
        return nullptr;
    }
    // Answers to pings come back to the root window, to those who watch its structure.
    XSelectInput(connection->display, connection->root, StructureNotifyMask);
    XSetErrorHandler(ignoreError);
    std::unique_ptr<XDesktop> desktop;
    if (qEnvironmentVariable("E2E_DESKTOP") == QLatin1String("pixels"))
        desktop = std::make_unique<PixelDesktop>(std::move(connection));
    else
        desktop.reset(new XDesktop(std::move(connection)));
    desktop->placeMouse();
    return desktop;
}

std::vector<WindowId> XDesktop::windowsOf(qint64 pid)
{
    std::vector<WindowId> found;
    for (const unsigned long window : cardinals(x_->display, x_->root, "_NET_CLIENT_LIST", XA_WINDOW)) {
        const std::vector<unsigned long> windowPid = cardinals(x_->display, window, "_NET_WM_PID", XA_CARDINAL);
        XWindowAttributes attributes{};
        if (windowPid.size() == 1 && static_cast<qint64>(windowPid[0]) == pid &&
            XGetWindowAttributes(x_->display, window, &attributes) && attributes.map_state == IsViewable)
            found.push_back(window);
    }
    return found;
}

QString XDesktop::title(WindowId window)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QString text;
    const Atom utf8 = XInternAtom(x_->display, "UTF8_STRING", False);
    if (XGetWindowProperty(x_->display, window, XInternAtom(x_->display, "_NET_WM_NAME", False), 0, 1024, False, utf8,
                           &actualType, &format, &count, &after, &data) == Success &&
        data) {
        text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        XFree(data);
    }
    return text;
}

WindowId XDesktop::activeWindow()
{
    const std::vector<unsigned long> active = cardinals(x_->display, x_->root, "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.size() == 1 ? active[0] : 0;
}

std::optional<WindowId> XDesktop::transientFor(WindowId window)
{
    Window owner = 0;
    return XGetTransientForHint(x_->display, window, &owner) ? owner : 0;
}

bool XDesktop::programsPlaceWindows()
{
    return true;
}

bool XDesktop::tellsWindowsApart()
{
    return true;
}

QRect XDesktop::clientRect(WindowId window)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(x_->display, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(x_->display, window, x_->root, 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

QRect XDesktop::frameRect(WindowId window)
{
    // The frame as drawn, where the window manager says how wide it draws it:
    // some frame windows (mutter's) hold an invisible border beyond that.
    const std::vector<unsigned long> extents = cardinals(x_->display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (extents.size() == 4) {
        const auto side = [&extents](std::size_t index) { return static_cast<int>(extents[index]); };
        return clientRect(window).marginsAdded({side(0), side(2), side(1), side(3)});
    }
    // The frame is the window manager's window that holds the client: the root's child above it.
    Window current = window;
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(x_->display, current, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        current = parent;
    }
    XWindowAttributes attributes{};
    XGetWindowAttributes(x_->display, current, &attributes);
    return {attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
            attributes.height + 2 * attributes.border_width};
}

QImage XDesktop::grabScreen()
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(x_->screen, x_->screenRoot, &attributes);
    return grab({0, 0, attributes.width, attributes.height});
}

QImage XDesktop::grab(QRect area)
{
    XSync(x_->screen, False);
    XImage* image = XGetImage(x_->screen, x_->screenRoot, area.x(), area.y(), static_cast<unsigned>(area.width()),
                              static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage screen(area.width(), area.height(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(screen.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            line[x] =
                qRgb(static_cast<int>((pixel & image->red_mask) >> 16),
                     static_cast<int>((pixel & image->green_mask) >> 8), static_cast<int>(pixel & image->blue_mask));
        }
    }
    XDestroyImage(image);
    return screen;
}

void XDesktop::moveMouse(QPoint to)
{
    XTestFakeMotionEvent(x_->screen, -1, to.x(), to.y(), CurrentTime);
    XFlush(x_->screen);
    settle();
}

void XDesktop::click(QPoint at)
{
    click(at, 1, 1);
}

void XDesktop::click(QPoint at, int button, int count)
{
    moveMouse(at);
    // A nested compositor may read where the pointer is as it handles a press or a
    // release, not as it came: on a busy machine, a click followed by a move
    // elsewhere would land where the pointer went. Over the game's windows on
    // Xwayland the pointer stays until Xwayland has the button down, then up.
    const bool followed = isNested() && tellsWindowsApart() && onClientArea(at);
    const auto held = [this, button] { return buttonHeld(button); };
    // Each press held for a moment, as a finger holds it (see key()).
    for (int i = 0; i < count; ++i) {
        XTestFakeButtonEvent(x_->screen, static_cast<unsigned>(button), True, CurrentTime);
        XFlush(x_->screen);
        QThread::msleep(30);
        if (followed)
            waitFor(held, kPatience);
        XTestFakeButtonEvent(x_->screen, static_cast<unsigned>(button), False, CurrentTime);
        XFlush(x_->screen);
        if (followed)
            waitFor([&held] { return !held(); }, kPatience);
    }
    settle();
    parkMouse();
}

bool XDesktop::buttonHeld(int button)
{
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int mask = 0;
    XQueryPointer(x_->display, x_->root, &root, &child, &rootX, &rootY, &x, &y, &mask);
    return (mask & (static_cast<unsigned int>(Button1Mask) << (button - 1))) != 0;
}

bool XDesktop::onClientArea(QPoint at)
{
    return std::ranges::any_of(cardinals(x_->display, x_->root, "_NET_CLIENT_LIST", XA_WINDOW),
                               [&](unsigned long window) {
                                   XWindowAttributes attributes{};
                                   return XGetWindowAttributes(x_->display, window, &attributes) &&
                                          attributes.map_state == IsViewable && clientRect(window).contains(at);
                               });
}

bool XDesktop::isNested() const
{
    return x_->screen != x_->display;
}

QPoint XDesktop::farCorner() const
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(x_->screen, x_->screenRoot, &attributes);
    return {attributes.width - 1, attributes.height - 1};
}

// A nested desktop draws the pointer into the screen, where it would hide what the
// test reads: the hand goes to the screen's far corner once it has clicked.
void XDesktop::parkMouse()
{
    if (isNested())
        moveMouse(farCorner());
}

// A nested compositor may follow the pointer by its moves alone (weston does) and
// not know where it starts: pushed into two opposite corners, the pointer stands
// where the X server has it, and then rests in the far one.
void XDesktop::placeMouse()
{
    if (!isNested())
        return;
    moveMouse(farCorner());
    moveMouse({0, 0});
    moveMouse(farCorner());
}

void XDesktop::drag(QPoint from, QPoint to)
{
    moveMouse(from);
    XTestFakeButtonEvent(x_->screen, 1, True, CurrentTime);
    XFlush(x_->screen);
    settle();
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step)
        moveMouse(from + (to - from) * step / kSteps);
    XTestFakeButtonEvent(x_->screen, 1, False, CurrentTime);
    XFlush(x_->screen);
    settle();
    parkMouse();
}

// Held down for a moment, as a finger holds it. A compositor lets a program open a
// menu only for the latest press; a release that comes along with the press is
// the latest by the time the program opens the menu, and the menu is refused.
void XDesktop::key(const char* keysymName)
{
    holdKey(keysymName, 30);
}

void XDesktop::holdKey(const char* keysymName, int milliseconds)
{
    const KeyCode code = XKeysymToKeycode(x_->screen, XStringToKeysym(keysymName));
    XTestFakeKeyEvent(x_->screen, code, True, CurrentTime);
    XFlush(x_->screen);
    QThread::msleep(static_cast<unsigned long>(milliseconds));
    XTestFakeKeyEvent(x_->screen, code, False, CurrentTime);
    XFlush(x_->screen);
    settle();
}

void XDesktop::chord(const char* modifier, const char* key)
{
    const KeyCode held = XKeysymToKeycode(x_->screen, XStringToKeysym(modifier));
    const KeyCode pressed = XKeysymToKeycode(x_->screen, XStringToKeysym(key));
    XTestFakeKeyEvent(x_->screen, held, True, CurrentTime);
    XTestFakeKeyEvent(x_->screen, pressed, True, CurrentTime);
    XTestFakeKeyEvent(x_->screen, pressed, False, CurrentTime);
    XTestFakeKeyEvent(x_->screen, held, False, CurrentTime);
    XFlush(x_->screen);
    settle();
}

bool XDesktop::answersPing(WindowId window, int milliseconds)
{
    Display* display = x_->display;
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    const unsigned long stamp = ++x_->pings;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = protocols;
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(ping);
    request.xclient.data.l[1] = static_cast<long>(stamp);
    request.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &request);
    XFlush(display);
    for (int waited = 0; waited <= milliseconds; waited += 5) {
        while (XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.message_type == protocols &&
                static_cast<Atom>(event.xclient.data.l[0]) == ping &&
                static_cast<unsigned long>(event.xclient.data.l[1]) == stamp)
                return true;
        }
        QThread::msleep(5);
    }
    return false;
}

WindowId XDesktop::openOtherWindow(QRect area)
{
    Display* display = x_->display;
    const Window window =
        XCreateSimpleWindow(display, x_->root, area.x(), area.y(), static_cast<unsigned>(area.width()),
                            static_cast<unsigned>(area.height()), 0, 0, 0x336699);
    XStoreName(display, window, "another program");
    XMapRaised(display, window);
    XSync(display, False);
    QThread::msleep(50);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XFlush(display);
    settle();
    return window;
}

void XDesktop::closeOtherWindow(WindowId window)
{
    XDestroyWindow(x_->display, window);
    XFlush(x_->display);
    settle();
}

bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    do {
        if (condition())
            return true;
        QThread::msleep(10);
    } while (clock.elapsed() < milliseconds);
    return condition();
}

WindowId XDesktop::gameWindowOf(qint64 pid)
{
    const std::vector<WindowId> shown = windowsOf(pid);
    const auto found = std::ranges::find_if(shown, [this](WindowId window) { return title(window) == kGameTitle; });
    return found == shown.end() ? 0 : *found;
}
