#include "pixel_desktop.h"

#include <QThread>

#include <cstdlib>

#include "game_screen.h"

namespace {

// Nested desktops are not scaled: the grid's logical pixels are the screen's.
constexpr int kScale = 1;
// A column of the main window clear of the title's words, the menus' captions and
// the title bar's buttons: the title bar's and the menu bar's own colours show there.
constexpr int kPlainColumn = 250;
// How far from the main window's corner the win screen's corner is looked for.
constexpr int kCornerSearch = 8;
// A column of the win screen that meets neither the words nor a button below the picture.
constexpr int kWinScreenPlainColumn = 90;

// The outline runs in one colour round the grid's edge and between its panels,
// which are of other colours.
bool outlinedFrom(const QImage& screen, QPoint topLeft)
{
    const QRgb outline = screen.pixel(topLeft);
    const QRect grid(topLeft, QSize(kGridWidth, kGridHeight));
    for (int row = 0; row < panels::kSide; ++row)
        for (int column = 0; column < panels::kSide; ++column)
            if (screen.pixel(cellCentre(grid, row, column, kScale)) == outline)
                return false;
    for (int line = 0; line <= panels::kSide; ++line) {
        for (int x = 0; x < kGridWidth; ++x)
            if (screen.pixel(topLeft + QPoint(x, line * kPanelPitchY)) != outline)
                return false;
        for (int y = 0; y < kGridHeight; ++y)
            if (screen.pixel(topLeft + QPoint(line * kPanelPitchX, y)) != outline)
                return false;
    }
    return true;
}

}  // namespace

PixelDesktop::PixelDesktop(std::unique_ptr<Connection>&& connection) : XDesktop(std::move(connection))
{
    // The compositor draws the pointer too: it rests in the far corner whenever the screen is read.
    placeMouse();
    // The compositor may still be drawing its desktop: the bare desktop is the screen once it holds still.
    waitFor(
        [this] {
            bare_ = grabScreen();
            QThread::msleep(200);
            return grabScreen() == bare_;
        },
        kPatience);
}

// Within a few levels: a window that fades out as it closes may leave a trace no eye sees.
bool PixelDesktop::isBare(const QImage& screen, QPoint point) const
{
    const QRgb seen = screen.pixel(point);
    const QRgb bare = bare_.pixel(point);
    constexpr int kLevels = 3;
    return std::abs(qRed(seen) - qRed(bare)) <= kLevels && std::abs(qGreen(seen) - qGreen(bare)) <= kLevels &&
           std::abs(qBlue(seen) - qBlue(bare)) <= kLevels;
}

std::optional<QRect> PixelDesktop::notice(const QImage& screen)
{
    const std::optional<QRect> grid = findGrid(screen);
    if (!grid)
        return grid;
    QRect frame = *grid;
    const int y = grid->center().y();
    while (frame.left() > 0 && !isBare(screen, {frame.left() - 1, y}))
        frame.setLeft(frame.left() - 1);
    while (frame.right() + 1 < screen.width() && !isBare(screen, {frame.right() + 1, y}))
        frame.setRight(frame.right() + 1);
    const int x = grid->left() + kPlainColumn;
    while (frame.top() > 0 && !isBare(screen, {x, frame.top() - 1}))
        frame.setTop(frame.top() - 1);
    while (frame.bottom() + 1 < screen.height() && !isBare(screen, {x, frame.bottom() + 1}))
        frame.setBottom(frame.bottom() + 1);
    // The menu bar is one colour from the line over the grid up to its top.
    const QRgb menuBar = screen.pixel(x, grid->top() - 2);
    int top = grid->top() - 2;
    while (top > frame.top() && screen.pixel(x, top - 1) == menuBar)
        --top;
    frame_ = frame;
    client_ = QRect(QPoint(grid->left(), top), grid->bottomRight());
    return grid;
}

std::optional<QRect> PixelDesktop::findGrid(const QImage& screen) const
{
    // Where it was last seen first: the window seldom moves between two looks.
    const QRect last = gridOf(client_, kScale);
    if (!client_.isNull() && screen.rect().contains(last) && outlinedFrom(screen, last.topLeft()))
        return last;
    for (int y = 0; y + kGridHeight <= screen.height(); ++y) {
        for (int x = 0; x + kGridWidth <= screen.width(); ++x) {
            const QRgb corner = screen.pixel(x, y);
            // The three far corners first, to pass over most places at once.
            if (screen.pixel(x + kGridWidth - 1, y) == corner && screen.pixel(x, y + kGridHeight - 1) == corner &&
                screen.pixel(x + kGridWidth - 1, y + kGridHeight - 1) == corner && outlinedFrom(screen, {x, y}))
                return QRect(x, y, kGridWidth, kGridHeight);
        }
    }
    return std::nullopt;
}

// The picture's top left corner near the main window's, and from there the extent
// of what covers the desktop: rightwards along the picture's top, downwards below
// the picture between the words and the buttons.
std::optional<QRect> PixelDesktop::findWinScreen(const QImage& screen) const
{
    if (frame_.isNull())
        return std::nullopt;
    const QRect search = QRect(frame_.topLeft(), QSize(1, 1))
                             .adjusted(-kCornerSearch, -kCornerSearch, kCornerSearch, kCornerSearch)
                             .intersected(screen.rect());
    for (int y = search.top(); y <= search.bottom(); ++y) {
        for (int x = search.left(); x <= search.right(); ++x) {
            if (!isOrange(screen.pixel(x, y)))
                continue;
            QRect found(x, y, 1, 1);
            while (found.right() + 1 < screen.width() && !isBare(screen, {found.right() + 1, y + 4}))
                found.setRight(found.right() + 1);
            const int column = x + kWinScreenPlainColumn;
            while (found.bottom() + 1 < screen.height() && !isBare(screen, {column, found.bottom() + 1}))
                found.setBottom(found.bottom() + 1);
            return found;
        }
    }
    return std::nullopt;
}

std::vector<WindowId> PixelDesktop::windowsOf(qint64 /*pid*/)
{
    const QImage screen = grabScreen();
    if (notice(screen))
        return {kMainWindow};
    if (findWinScreen(screen))
        return {kMainWindow, kWinScreen};
    return {};
}

QString PixelDesktop::title(WindowId window)
{
    return window == kMainWindow ? kGameTitle : QString();
}

// Which window has the keyboard is not told.
WindowId PixelDesktop::activeWindow()
{
    return 0;
}

std::optional<WindowId> PixelDesktop::transientFor(WindowId /*window*/)
{
    return std::nullopt;
}

QRect PixelDesktop::clientRect(WindowId window)
{
    if (window == kWinScreen)
        return frameRect(window);
    notice(grabScreen());
    return client_;
}

QRect PixelDesktop::frameRect(WindowId window)
{
    const QImage screen = grabScreen();
    if (window == kWinScreen)
        return findWinScreen(screen).value_or(QRect());
    notice(screen);
    return frame_;
}

bool PixelDesktop::programsPlaceWindows()
{
    return false;
}

bool PixelDesktop::tellsWindowsApart()
{
    return false;
}

WindowId PixelDesktop::openOtherWindow(QRect /*area*/)
{
    const QImage before = grabScreen();
    auto program = std::make_unique<QProcess>();
    // A flower, as weston's demonstration clients draw it: where its window shows, the screen changes.
    program->setProcessChannelMode(QProcess::ForwardedChannels);
    program->start(QStringLiteral("weston-flower"), {});
    QRect shown;
    waitFor(
        [&] {
            const QImage now = grabScreen();
            shown = QRect();
            for (int y = 0; y < now.height(); y += 2)
                for (int x = 0; x < now.width(); x += 2)
                    if (now.pixel(x, y) != before.pixel(x, y))
                        shown |= QRect(x, y, 1, 1);
            return shown.width() > 100 && shown.height() > 100;
        },
        kPatience);
    if (shown.isNull()) {
        program->kill();
        program->waitForFinished(kPatience);
        return 0;
    }
    click(shown.center());
    const WindowId id = 100 + others_.size();
    others_[id] = std::move(program);
    return id;
}

void PixelDesktop::closeOtherWindow(WindowId window)
{
    const auto found = others_.find(window);
    if (found == others_.end())
        return;
    found->second->kill();
    found->second->waitForFinished(kPatience);
    others_.erase(found);
}
