#include "weston_desktop.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace {

// "(x1, y1) -> (x2, y2)", the corners weston prints, as a rectangle.
QRect corners(const QRegularExpressionMatch& match)
{
    const auto at = [&](int index) { return match.captured(index).toInt(); };
    return {QPoint(at(1), at(2)), QPoint(at(3) - 1, at(4) - 1)};
}

}  // namespace

WestonDesktop::WestonDesktop(std::unique_ptr<Connection>&& connection) : XDesktop(std::move(connection)) {}

std::vector<WestonDesktop::View> WestonDesktop::windows()
{
    QProcess dump;
    dump.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
    if (!dump.waitForFinished(5000) || dump.exitCode() != 0) {
        dump.kill();
        qWarning("weston-debug gave no scene graph: %s", dump.readAllStandardError().constData());
        return {};
    }
    // A window is a surface with an xdg role; the pointer and weston's own panel
    // and background have other roles or none.
    static const QRegularExpression viewLine(
        QStringLiteral(R"(^\tView \d+ \(role (\S+), PID (\d+), surface ID (\d+), (.*), 0x[0-9a-f]+\):$)"));
    static const QRegularExpression topLevelTitle(QStringLiteral("^top-level window '(.*)'( of .*)?$"));
    static const QRegularExpression position(
        QStringLiteral(R"(^\t\tposition: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)$)"));
    static const QRegularExpression opaque(
        QStringLiteral(R"(^\t\t\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]$)"));
    std::vector<View> found;
    bool inWindow = false;
    for (const QString& line : QString::fromUtf8(dump.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (const auto view = viewLine.match(line); view.hasMatch()) {
            const QString role = view.captured(1);
            inWindow = role == QLatin1String("xdg_toplevel") || role == QLatin1String("xdg_popup");
            if (inWindow)
                found.push_back({view.captured(3).toULong(), view.captured(2).toLongLong(),
                                 topLevelTitle.match(view.captured(4)).captured(1), {}, {}});
        } else if (!inWindow) {
            continue;
        } else if (const auto at = position.match(line); at.hasMatch()) {
            found.back().place = corners(at);
        } else if (const auto area = opaque.match(line); area.hasMatch()) {
            found.back().opaque = corners(area);
        } else if (line == QLatin1String("\t\t[fully opaque]")) {
            found.back().opaque = found.back().place;
        }
    }
    return found;
}

std::optional<WestonDesktop::View> WestonDesktop::find(WindowId window)
{
    const std::vector<View> all = windows();
    const auto view = std::ranges::find(all, window, &View::surface);
    return view == all.end() ? std::nullopt : std::optional(*view);
}

std::vector<WindowId> WestonDesktop::windowsOf(qint64 pid)
{
    std::vector<WindowId> found;
    for (const View& view : windows())
        if (view.pid == pid)
            found.push_back(view.surface);
    return found;
}

QString WestonDesktop::title(WindowId window)
{
    const auto view = find(window);
    return view ? view->title : QString();
}

// weston gives the keyboard to each window it maps and to the window clicked,
// and raises it: the topmost window has it.
WindowId WestonDesktop::activeWindow()
{
    const std::vector<View> all = windows();
    return all.empty() ? 0 : all.front().surface;
}

// The scene graph does not say which window a dialog or popup belongs to.
std::optional<WindowId> WestonDesktop::transientFor(WindowId /*window*/)
{
    return std::nullopt;
}

// Qt marks the client area opaque, and leaves its title bar's rounded corners out.
QRect WestonDesktop::clientRect(WindowId window)
{
    const auto view = find(window);
    if (!view)
        return {};
    return view->opaque.isEmpty() ? view->place : view->opaque;
}

QRect WestonDesktop::frameRect(WindowId window)
{
    const auto view = find(window);
    return view ? view->place : QRect();
}

bool WestonDesktop::programsPlaceWindows()
{
    return false;
}
