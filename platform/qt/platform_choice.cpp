#include "platform/qt/platform_choice.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/qt/fail.h"

namespace platform::qt {
namespace {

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

bool sessionIsWayland()
{
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return session != nullptr && std::string(session) == "wayland";
}

// Whether the player or the game named the platform, rather than leaving it to Qt.
bool platformNamed = false;

}  // namespace

// Other compositors manage X11 windows less fully (weston's places menus apart
// from their windows), so there Qt's own choice stands.
void choosePlatform()
{
    platformNamed = isSet("QT_QPA_PLATFORM");
    const bool wayland = isSet("WAYLAND_DISPLAY") || sessionIsWayland();
    if (wayland && isSet("DISPLAY") && !platformNamed && onGnomeOrKde()) {
        setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
        platformNamed = true;
    }
}

// Qt tries Wayland of its own accord only where the session says it is Wayland.
void sayWhereWaylandDidNotStart()
{
    if (platformNamed || !sessionIsWayland() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    std::fprintf(stderr, "panelflip: Qt's Wayland platform did not start, so the game shows through X11, where "
                         "the desktop places the win screen as it likes; Debian's package qt6-wayland brings it\n");
}

}  // namespace platform::qt
