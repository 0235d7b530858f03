/*
 * Runs start-up checks in three phases around Qt: before Qt starts, once the display is open, and
 * once the window shows. Each failed check ends the game through fail.
 */
#include "platform/qt/start_up.h"

#include <QGuiApplication>
#include <QScreen>

#include <string>

#include "platform/qt/fail.h"
#include "platform/qt/held_messages.h"
#include "platform/qt/platform_choice.h"
#include "platform/qt/resource_limits.h"
#include "platform/qt/scale_check.h"

namespace platform::qt {

void checkBeforeStart()
{
    choosePlatform();
    raiseResourceLimits();
    failOnUncaughtExceptions();
    holdQtMessages();
}

void checkDisplay()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A platform that reports no screen gives null here, so this is checked before the depth
    // dereferences it.
    if (screen == nullptr)
        fail("cannot open the display: the " + QGuiApplication::platformName().toStdString() +
             " platform found no screen");
    if (screen->depth() < 15)
        fail("the screen shows " + std::to_string(screen->depth()) +
             "-bit colour; the game needs at least 15-bit colour");
    checkScale(*screen);
    // Qt calls its X11 platform "xcb"; every other name gets the larger open-file requirement.
    checkOpenFiles(QGuiApplication::platformName() == QLatin1String("xcb"));
    sayWhereWaylandDidNotStart();
    enterStartPhase(StartPhase::ShowingWindow);
}

void endStartUp()
{
    enterStartPhase(StartPhase::Running);
}

}  // namespace platform::qt
