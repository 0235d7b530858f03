#pragma once

#include "x_desktop.h"

// A weston desktop nested in an X server: seen and worked through that server
// like any X desktop, but its windows are Wayland surfaces, known only from the
// scene graph weston shows its debugging clients (weston --debug, then
// weston-debug scene-graph): each surface's role, program, title and place.
// Windows are told by their surface id. weston's places are the screen's pixels:
// its one output fills the X screen from the top left.
class WestonDesktop : public XDesktop {
public:
    explicit WestonDesktop(std::unique_ptr<Connection>&& connection);

    std::vector<WindowId> windowsOf(qint64 pid) override;
    QString title(WindowId window) override;
    WindowId activeWindow() override;
    std::optional<WindowId> transientFor(WindowId window) override;
    QRect clientRect(WindowId window) override;
    QRect frameRect(WindowId window) override;
    bool programsPlaceWindows() override;

private:
    struct View {
        WindowId surface = 0;
        qint64 pid = 0;
        QString title;
        QRect place;
        QRect opaque;
    };
    // The windows on the screen, the topmost first.
    static std::vector<View> windows();
    static std::optional<View> find(WindowId window);
};
