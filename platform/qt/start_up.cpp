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
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "platform/twips.h"

namespace platform::qt {
namespace {

// Open files the game needs, measured at its busiest over whole games with both
// Help boxes and the win screen (11 on X11; 19 on Wayland, where each window
// keeps its buffers' shared memory open), with about half as much again to
// spare. Below the least of them Qt cannot even start: it aborts or waits for
// the X server for ever.
constexpr rlim_t kFilesNeededOnX11 = 16;
constexpr rlim_t kFilesNeededElsewhere = 28;
// Address space the game needs: about 120 MB is the least in which it played at
// every start; below that, libraries fail where memory runs out, some by crashing.
// Half as much again to spare, for other machines' libraries and fonts.
constexpr rlim_t kAddressSpaceNeeded = rlim_t{180} << 20;

// How large the window may be shown and still be seen and played: 0.5 to 8 times
// the designed size (at 8, about 2600 by 2400 pixels). Text may shrink further
// before the menus become unreadable: at a quarter, a menu's letters are about
// three pixels tall.
constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 8.0;
constexpr double kSmallestTextScale = 0.25;
// The settings by which a player scales a Qt program.
constexpr std::array kScaleSettings{"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                                    "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_ENABLE_HIGHDPI_SCALING"};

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

// Raises the soft limit on `resource` to the hard one and returns the limit in
// force, which stays as it was where raising it failed.
rlim_t raisedLimit(__rlimit_resource_t resource)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0)
        return RLIM_INFINITY;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(resource, &limit);
    if (getrlimit(resource, &limit) != 0)
        return RLIM_INFINITY;
    return limit.rlim_cur;
}

rlim_t openFilesAllowed = RLIM_INFINITY;

void checkOpenFiles(rlim_t needed)
{
    if (openFilesAllowed < needed)
        fail("only " + std::to_string(openFilesAllowed) + " files may be open at once; the game needs " +
             std::to_string(needed));
}

void checkAddressSpace()
{
    const rlim_t allowed = raisedLimit(RLIMIT_AS);
    if (allowed < kAddressSpaceNeeded)
        fail("only " + std::to_string(allowed >> 20) + " MB of address space may be used; the game needs " +
             std::to_string(kAddressSpaceNeeded >> 20) + " MB");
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
    const auto loaderSaid = [](const HeldMessage& message) {
        return message.category == QLatin1String("qt.qpa.plugin");
    };
    const auto fromPlatform = std::ranges::find_if(heldMessages, platformSaid);
    if (fromPlatform != heldMessages.end())
        return fromPlatform->text;
    const auto fromLoader = std::ranges::find_if(heldMessages, loaderSaid);
    return fromLoader != heldMessages.end() ? fromLoader->text : fatal;
}

// Qt reads where the display is from the environment or from its own options
// (-display, -platform); it says only that it could not connect, so where nothing
// named a display, the game says that instead.
[[noreturn]] void failToOpenDisplay(const QString& fatal)
{
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM"))
        fail("no display found: set DISPLAY or WAYLAND_DISPLAY to run the game");
    fail("cannot open the display: " + causeOf(fatal).toStdString());
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString firstLine = message.section(QLatin1Char('\n'), 0, 0);
    // Qt's word that the X server has gone is the game's last, whenever it comes:
    // Xlib ends the program next, in two lines of its own, and the exit handlers
    // of libraries that still held the display would say it again. A sanitizer
    // build still looks for leaks, as it would have at that exit.
    const bool connectionBroke = firstLine.startsWith(QLatin1String("The X11 connection broke"));
#ifdef __SANITIZE_ADDRESS__
    if (connectionBroke && phase == Phase::Running)
        __lsan_do_leak_check();
#endif
    // A critical message before the window shows, such as a thread Qt cannot start
    // when memory runs short, leaves a window that never answers.
    if (connectionBroke || type == QtFatalMsg || (phase != Phase::Running && type == QtCriticalMsg)) {
        switch (phase) {
        case Phase::OpeningDisplay: failToOpenDisplay(firstLine);
        case Phase::ShowingWindow: fail("cannot show the game: " + firstLine.toStdString());
        case Phase::Running: fail(firstLine.toStdString());
        }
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

// The scale settings named as the player set them, for a refusal to quote.
std::string scaleSettings()
{
    std::string named;
    for (const char* name : kScaleSettings) {
        if (const char* value = std::getenv(name))
            named += std::string(named.empty() ? "" : " ") + name + "=" + value;
    }
    return named.empty() ? "the screen's own scale" : named;
}

std::string scaleRange(double lowest)
{
    return QString::number(lowest).toStdString() + " to " + QString::number(kLargestScale).toStdString();
}

// The scale is judged as Qt has read the settings, all of them together: a value
// Qt ignores does no harm, and two settings each within bounds can multiply
// beyond them. The window scales with the screen's pixel ratio; text scales with
// that and with the font resolution as well.
void checkScale(const QScreen& screen)
{
    const double window = screen.devicePixelRatio();
    const double text = window * screen.logicalDotsPerInch() / kDesignedDpi;
    // Written so that a ratio that is not a number fails too.
    if (!(window >= kSmallestScale && window <= kLargestScale))
        fail(scaleSettings() + " would show the window at " + QString::number(window).toStdString() +
             " times its size; the game plays from " + scaleRange(kSmallestScale));
    if (!(text >= kSmallestTextScale && text <= kLargestScale))
        fail(scaleSettings() + " would show text at " + QString::number(text).toStdString() +
             " times its size; the game's text reads from " + scaleRange(kSmallestTextScale));
}

}  // namespace

void checkBeforeStart()
{
    preferX11UnderWayland();
    openFilesAllowed = raisedLimit(RLIMIT_NOFILE);
    checkOpenFiles(std::min(kFilesNeededOnX11, kFilesNeededElsewhere));
    checkAddressSpace();
    std::set_terminate(failOnUncaughtException);
    qtHandler = qInstallMessageHandler(handleMessage);
}

void checkDisplay()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        fail("cannot open the display: the " + QGuiApplication::platformName().toStdString() +
             " platform found no screen");
    if (screen->depth() < 15)
        fail("the screen shows " + std::to_string(screen->depth()) +
             "-bit colour; the game needs at least 15-bit colour");
    checkScale(*screen);
    checkOpenFiles(QGuiApplication::platformName() == QLatin1String("xcb") ? kFilesNeededOnX11 : kFilesNeededElsewhere);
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
