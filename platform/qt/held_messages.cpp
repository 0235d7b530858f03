#include "platform/qt/held_messages.h"

#include <QString>
#include <QtGlobal>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/fail.h"

namespace platform::qt {
namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
StartPhase phase = StartPhase::OpeningDisplay;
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

// Whether Qt's plugin loader found no Wayland platform to try.
bool waylandPluginMissing()
{
    return std::ranges::any_of(heldMessages, [](const HeldMessage& message) {
        return message.category == QLatin1String("qt.qpa.plugin") &&
               message.text.contains(QLatin1String("\"wayland\""));
    });
}

// Qt reads where the display is from the environment or from its own options
// (-display, -platform); it says only that it could not connect, so where nothing
// named a display, the game says that instead. Where Qt would have shown the game
// through Wayland had its plugin been installed, the game names the package.
[[noreturn]] void failToOpenDisplay(const QString& fatal)
{
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM"))
        fail("no display found: set DISPLAY or WAYLAND_DISPLAY to run the game");
    const std::string cause = causeOf(fatal).toStdString();
    if (waylandPluginMissing())
        fail("cannot open the display: Qt's Wayland platform is not installed (Debian's package qt6-wayland brings "
             "it), and " +
             cause);
    fail("cannot open the display: " + cause);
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
    if (connectionBroke && phase == StartPhase::Running)
        __lsan_do_leak_check();
#endif
    // A critical message before the window shows, such as a thread Qt cannot start
    // when memory runs short, leaves a window that never answers.
    if (connectionBroke || type == QtFatalMsg || (phase != StartPhase::Running && type == QtCriticalMsg)) {
        switch (phase) {
        case StartPhase::OpeningDisplay: failToOpenDisplay(firstLine);
        case StartPhase::ShowingWindow: fail("cannot show the game: " + firstLine.toStdString());
        case StartPhase::Running: fail(firstLine.toStdString());
        }
    }
    if (phase == StartPhase::Running)
        qtHandler(type, context, message);
    else
        heldMessages.push_back({type, QString::fromLatin1(context.category), firstLine});
}

}  // namespace

void holdQtMessages()
{
    qtHandler = qInstallMessageHandler(handleMessage);
}

void enterStartPhase(StartPhase next)
{
    phase = next;
    if (phase != StartPhase::Running)
        return;
    for (const HeldMessage& message : heldMessages)
        qtHandler(message.type, QMessageLogContext(), message.text);
    heldMessages.clear();
}

}  // namespace platform::qt
