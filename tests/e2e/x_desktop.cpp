#include "x_desktop.h"

#include <QThread>

// X headers last: their macros (None, Bool, Status, ...) would break Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

struct XDesktop::Connection {
    Display* display = nullptr;
    Window root = 0;
    unsigned long pings = 0;
    ~Connection()
    {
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

XDesktop::XDesktop(std::unique_ptr<Connection> connection) : x_(std::move(connection)) {}
XDesktop::~XDesktop() = default;

std::unique_ptr<XDesktop> XDesktop::open(QString* error)
{
    auto connection = std::make_unique<Connection>();
    connection->display = XOpenDisplay(nullptr);
    if (!connection->display) {
        *error = QStringLiteral("cannot open the X display '%1'").arg(qEnvironmentVariable("DISPLAY"));
        return nullptr;
    }
    int event = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(connection->display, &event, &errorBase, &major, &minor)) {
        *error = QStringLiteral("the X server has no XTest extension");
        return nullptr;
    }
    connection->root = DefaultRootWindow(connection->display);
    // Answers to pings come back to the root window, to those who watch its structure.
    XSelectInput(connection->display, connection->root, StructureNotifyMask);
    XSetErrorHandler(ignoreError);
    return std::unique_ptr<XDesktop>(new XDesktop(std::move(connection)));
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
    if (XGetWindowProperty(x_->display, window, XInternAtom(x_->display, "_NET_WM_NAME", False), 0, 1024, False,
                           utf8, &actualType, &format, &count, &after, &data) == Success &&
        data) {
        text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        XFree(data);
    }
    return text;
}

WindowId XDesktop::transientFor(WindowId window)
{
    Window owner = 0;
    return XGetTransientForHint(x_->display, window, &owner) ? owner : 0;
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
    XGetWindowAttributes(x_->display, x_->root, &attributes);
    return grab({0, 0, attributes.width, attributes.height});
}

QImage XDesktop::grab(QRect area)
{
    XSync(x_->display, False);
    XImage* image = XGetImage(x_->display, x_->root, area.x(), area.y(), static_cast<unsigned>(area.width()),
                              static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage screen(area.width(), area.height(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(screen.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            line[x] = qRgb(static_cast<int>((pixel & image->red_mask) >> 16),
                           static_cast<int>((pixel & image->green_mask) >> 8), static_cast<int>(pixel & image->blue_mask));
        }
    }
    XDestroyImage(image);
    return screen;
}

void XDesktop::moveMouse(QPoint to)
{
    XTestFakeMotionEvent(x_->display, -1, to.x(), to.y(), CurrentTime);
    XFlush(x_->display);
    settle();
}

void XDesktop::click(QPoint at)
{
    click(at, 1, 1);
}

void XDesktop::click(QPoint at, int button, int count)
{
    moveMouse(at);
    for (int i = 0; i < count; ++i) {
        XTestFakeButtonEvent(x_->display, static_cast<unsigned>(button), True, CurrentTime);
        XTestFakeButtonEvent(x_->display, static_cast<unsigned>(button), False, CurrentTime);
    }
    XFlush(x_->display);
    settle();
}

void XDesktop::drag(QPoint from, QPoint to)
{
    moveMouse(from);
    XTestFakeButtonEvent(x_->display, 1, True, CurrentTime);
    XFlush(x_->display);
    settle();
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step)
        moveMouse(from + (to - from) * step / kSteps);
    XTestFakeButtonEvent(x_->display, 1, False, CurrentTime);
    XFlush(x_->display);
    settle();
}

void XDesktop::key(const char* keysymName)
{
    const KeyCode code = XKeysymToKeycode(x_->display, XStringToKeysym(keysymName));
    XTestFakeKeyEvent(x_->display, code, True, CurrentTime);
    XTestFakeKeyEvent(x_->display, code, False, CurrentTime);
    XFlush(x_->display);
    settle();
}

void XDesktop::chord(const char* modifier, const char* key)
{
    const KeyCode held = XKeysymToKeycode(x_->display, XStringToKeysym(modifier));
    const KeyCode pressed = XKeysymToKeycode(x_->display, XStringToKeysym(key));
    XTestFakeKeyEvent(x_->display, held, True, CurrentTime);
    XTestFakeKeyEvent(x_->display, pressed, True, CurrentTime);
    XTestFakeKeyEvent(x_->display, pressed, False, CurrentTime);
    XTestFakeKeyEvent(x_->display, held, False, CurrentTime);
    XFlush(x_->display);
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
    const Window window = XCreateSimpleWindow(display, x_->root, area.x(), area.y(), static_cast<unsigned>(area.width()),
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
