#include "platform/qt/start_up.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <vector>

namespace platform::qt {
namespace {

// Open files the game needs at its busiest, with room to spare: the X connection
// and its shared memory, fonts, plugins, and a Help box's own.
constexpr rlim_t kFilesNeeded = 64;

// The scale settings that still give a window one can see and play on: 0.5 to 8
// times the designed size (at 8, about 2600 by 2400 pixels).
constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 8.0;
constexpr int kDesignedDpi = 96;

[[noreturn]] void fail(const std::string& reason)
{
    std::fprintf(stderr, "panelflip: %s\n", reason.c_str());
    std::_Exit(1);
}

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Refuses `name` when set to anything but a number from `lowest` to `highest`.
void checkRange(const char* name, double lowest, double highest)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (*end != '\0' || !std::isfinite(value) || value < lowest || value > highest)
        fail(std::string(name) + "=" + text + " would not show a playable window: use a number from " +
             QString::number(lowest).toStdString() + " to " + QString::number(highest).toStdString());
}

void checkOpenFiles()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    // Some X extensions want more files than a tight soft limit allows, and Qt
    // then waits for the X server for ever.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < kFilesNeeded)
        fail("only " + std::to_string(limit.rlim_cur) + " files may be open at once; the game needs " +
             std::to_string(kFilesNeeded));
}

// What Qt says while it opens the display is held back: when the display cannot be
// opened, one line names the cause; when it can, the messages follow as usual.
struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
enum class Phase { OpeningDisplay, ShowingWindow, Running };
Phase phase = Phase::OpeningDisplay;
QtMessageHandler qtHandler = nullptr;

// Qt's own fatal message when no platform plugin starts says only that; the
// plugin's complaint before it says why, or else the loader's word on the plugin.
QString causeOf(const QString& fatal)
{
    if (!fatal.contains(QLatin1String("no Qt platform plugin could be initialized")))
        return fatal;
    const auto platformSaid = [](const HeldMessage& message) {
        return message.category.startsWith(QLatin1String("qt.qpa.")) &&
               message.category != QLatin1String("qt.qpa.plugin") &&
               (message.type == QtWarningMsg || message.type == QtCriticalMsg);
    };
    const auto loaderSaid = [](const HeldMessage& message) { return message.category == QLatin1String("qt.qpa.plugin"); };
    const auto fromPlatform = std::ranges::find_if(heldMessages, platformSaid);
    if (fromPlatform != heldMessages.end())
        return fromPlatform->text;
    const auto fromLoader = std::ranges::find_if(heldMessages, loaderSaid);
    return fromLoader != heldMessages.end() ? fromLoader->text : fatal;
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString firstLine = message.section(QLatin1Char('\n'), 0, 0);
    // A critical message before the window shows, such as a thread Qt cannot start
    // when memory runs short, leaves a window that never answers.
    if (type == QtFatalMsg || (phase != Phase::Running && type == QtCriticalMsg)) {
        switch (phase) {
        case Phase::OpeningDisplay: fail("cannot open the display: " + causeOf(firstLine).toStdString());
        case Phase::ShowingWindow: fail("cannot show the game: " + firstLine.toStdString());
        case Phase::Running: fail(firstLine.toStdString());
        }
    }
    // Qt's word that the X server has gone is the game's last: Qt exits next, and
    // the exit handlers of libraries that still held the display would say it again.
    // A sanitizer build still looks for leaks, as it would have at that exit.
    if (phase == Phase::Running && firstLine.startsWith(QLatin1String("The X11 connection broke"))) {
#ifdef __SANITIZE_ADDRESS__
        __lsan_do_leak_check();
#endif
        fail(firstLine.toStdString());
    }
    if (phase == Phase::Running)
        qtHandler(type, context, message);
    else
        heldMessages.push_back({type, QString::fromLatin1(context.category), firstLine});
}

// An exception that nobody catches, from start-up or from a handler in the event
// loop: most likely memory running out.
[[noreturn]] void failOnUncaughtException()
{
    try {
        if (const std::exception_ptr exception = std::current_exception())
            std::rethrow_exception(exception);
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    } catch (const std::exception& error) {
        fail(std::string("stopped by an unexpected error: ") + error.what());
    } catch (...) {
    }
    fail("stopped by an unexpected error");
}

// Whether XDG_CURRENT_DESKTOP (names joined by ':') names GNOME or KDE.
bool onGnomeOrKde()
{
    const char* desktops = std::getenv("XDG_CURRENT_DESKTOP");
    if (desktops == nullptr)
        return false;
    const QStringList names = QString::fromLocal8Bit(desktops).split(QLatin1Char(':'));
    return std::ranges::any_of(names, [](const QString& name) {
        return name.compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0 ||
               name.compare(QLatin1String("KDE"), Qt::CaseInsensitive) == 0;
    });
}

// On a GNOME or KDE Wayland desktop, which also runs an X server (Xwayland), X11
// first: there the window manager places the win screen over the main window,
// where Wayland leaves placement to the compositor. Other compositors manage X11
// windows less fully (weston's places menus apart from their windows), so there
// Qt's own choice stands; so does a platform the player names.
void preferX11UnderWayland()
{
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const bool wayland = isSet("WAYLAND_DISPLAY") || (session != nullptr && std::string(session) == "wayland");
    if (wayland && isSet("DISPLAY") && !isSet("QT_QPA_PLATFORM") && onGnomeOrKde())
        setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
}

}  // namespace

void checkBeforeStart()
{
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM"))
        fail("no display found: set DISPLAY or WAYLAND_DISPLAY to run the game");
    preferX11UnderWayland();
    checkRange("QT_SCALE_FACTOR", kSmallestScale, kLargestScale);
    checkRange("QT_FONT_DPI", kSmallestScale * kDesignedDpi, kLargestScale * kDesignedDpi);
    checkOpenFiles();
    std::set_terminate(failOnUncaughtException);
    qtHandler = qInstallMessageHandler(handleMessage);
}

void checkDisplay()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        fail("cannot open the display: the " + QGuiApplication::platformName().toStdString() +
             " platform found no screen");
    if (screen->depth() < 16)
        fail("the screen shows " + std::to_string(screen->depth()) +
             "-bit colour; the game needs at least 16-bit colour");
    phase = Phase::ShowingWindow;
}

void endStartUp()
{
    phase = Phase::Running;
    for (const HeldMessage& message : heldMessages)
        qtHandler(message.type, QMessageLogContext(), message.text);
    heldMessages.clear();
}

}  // namespace platform::qt
