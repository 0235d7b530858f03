#pragma once

#include <QGuiApplication>
#include <QString>

namespace platform::qt {

// Whether Qt shows the windows through its Wayland platform. There a program
// places no window of its own and, unless the compositor offers to, draws its
// own title bars.
inline bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace platform::qt
