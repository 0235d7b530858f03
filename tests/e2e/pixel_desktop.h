#pragma once

#include <QProcess>

#include <map>

#include "x_desktop.h"

// A Wayland desktop nested in an X server, seen and worked through that server,
// whose compositor tells no client where windows are: the game's windows are
// known from the screen's pixels alone, as a person knows them. The bare desktop
// is grabbed before the game starts, and whatever differs from it is a window.
//
// The main window is where the grid shows; its outer rectangle reaches from the
// grid to the bare desktop on every side, and its client area from the grid up to
// the menu bar's top. The win screen is the second window while its picture shows
// at the main window's top left corner. Only these two are told apart: other
// windows of the game, such as its message boxes, have no title to be told by.
class PixelDesktop : public XDesktop {
public:
    explicit PixelDesktop(std::unique_ptr<Connection>&& connection);

    std::vector<WindowId> windowsOf(qint64 pid) override;
    QString title(WindowId window) override;
    WindowId activeWindow() override;
    std::optional<WindowId> transientFor(WindowId window) override;
    QRect clientRect(WindowId window) override;
    QRect frameRect(WindowId window) override;
    bool programsPlaceWindows() override;
    bool tellsWindowsApart() override;
    // A Wayland program's window, wherever the compositor puts it, clicked where it
    // shows; `area` is not the program's to choose.
    WindowId openOtherWindow(QRect area) override;
    void closeOtherWindow(WindowId window) override;

private:
    enum : WindowId { kMainWindow = 1, kWinScreen = 2 };

    bool isBare(const QImage& screen, QPoint point) const;
    // Where the grid shows, notes where the main window is; returns the grid.
    std::optional<QRect> notice(const QImage& screen);
    std::optional<QRect> findGrid(const QImage& screen) const;
    std::optional<QRect> findWinScreen(const QImage& screen) const;

    QImage bare_;
    std::map<WindowId, std::unique_ptr<QProcess>> others_;
    // The main window as last seen with its grid showing: the win screen hides the grid.
    QRect frame_;
    QRect client_;
};
