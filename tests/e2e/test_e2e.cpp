// Plays the built game from outside, as a person at an X desktop would: it finds
// windows by title (or, where the desktop tells nothing, by what they show), looks
// at pixels and clicks with the mouse. It shares no code with the game. Runs under
// the X server and window manager that run_e2e.sh starts, or a nested Wayland
// desktop that run_nested_e2e.sh starts.

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "game_screen.h"
#include "platform/twips.h"
#include "windows/contrast.h"
#include "windows/frm_splash.h"
#include "windows/grid_line.h"
#include "x_desktop.h"

using panels::Cells;

namespace {

// How long the winning key is held: long enough for the X server to repeat it
// a dozen times (its first repeat comes after 660 ms, then 25 a second).
constexpr int kKeyHeld = 1200;

int scale()
{
    const int factor = qEnvironmentVariableIntValue("E2E_SCALE");
    return factor > 0 ? factor : 1;
}

// Logical pixels of the game's layout in device pixels on this screen.
int px(int logical)
{
    return logical * scale();
}

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 110;
}

// At scale 1 the win screen covers the main window's frame exactly, growing below
// it only where the frame is shorter than the win screen's buttons reach (a window
// manager that draws its title bar unscaled). Scaled, Qt places windows in whole
// logical pixels while the window manager's border is one device pixel wide, so
// each edge may be off by up to one logical pixel. Under Wine, the program sees
// Wine's idea of the frame, not the window manager's, and E2E_FRAME_SLACK says by
// how much the two differ.
bool coversFrame(QRect winScreen, QRect mainWindow)
{
    QRect cover = mainWindow;
    cover.setHeight(std::max(cover.height(), px(platform::twipsToPixels(windows::kSplashLeastHeight))));
    const int slack = std::max(scale() == 1 ? 0 : scale(), qEnvironmentVariableIntValue("E2E_FRAME_SLACK"));
    return std::abs(winScreen.left() - cover.left()) <= slack && std::abs(winScreen.top() - cover.top()) <= slack &&
           std::abs(winScreen.right() - cover.right()) <= slack &&
           std::abs(winScreen.bottom() - cover.bottom()) <= slack;
}

QString describe(QRect rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

windows::Rgb rgbOf(QRgb pixel)
{
    return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
            static_cast<std::uint8_t>(qBlue(pixel))};
}

QString colourName(QRgb pixel)
{
    return QStringLiteral("#%1").arg(pixel & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

}  // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowShowsTheGridBelowTheMenuBar();
    void clickFlipsExactlyTheCross_data();
    void clickFlipsExactlyTheCross();
    void newGameDealsAgain();
    void helpBoxesOpenAndCloseWithReturn_data();
    void helpBoxesOpenAndCloseWithReturn();
    void winPlayAgainWinAndQuit();
    void keyboardAlonePlaysFromStartToWinToPlayAgain();
    void f10TakesTheMenuBar();
    void keyHeldIntoTheWinScreenPressesNothing();
    void fileQuitEndsTheGame();

private:
    // How the player gives the game its clicks and commands. With KeyHeld, the
    // keyboard, and the winning Space held down while the X server repeats it.
    enum class Input { Mouse, Keyboard, KeyHeld };

    WindowId mainWindow() { return desktop_->gameWindowOf(game_->processId()); }
    QRect grid();
    QPoint cellCentre(int row, int column);
    SeenBoard readBoard();
    void chooseMenuItem(int menu, int item);
    void chooseMenuItemWithKeys(int menu, int item);
    void chooseDown(QRect popup, int downs);
    void clickCell(Input input, int cell);
    bool showsCursorRing(int cell);
    WindowId waitForWinScreen();
    WindowId solveAndWin(Input input = Input::Mouse);
    void checkCoversMainWindow(WindowId splash);
    void checkWinScreenStays(WindowId splash);
    void checkWinScreenLayout(WindowId splash);
    void saveScreenshot(const QString& name, QRect area);

    std::unique_ptr<XDesktop> desktop_;
    std::unique_ptr<QProcess> game_;
    WindowId main_ = 0;
    QImage screen_;
    // Where the keyboard cursor is, as a cell number (row * 5 + column); it starts at the top left.
    int cursor_ = 0;
};

void EndToEndTest::initTestCase()
{
    QString error;
    desktop_ = XDesktop::open(&error);
    QVERIFY2(desktop_, qPrintable(error));
    QVERIFY2(QFile::exists(qEnvironmentVariable("PANELFLIP")), "set PANELFLIP to the game's binary");
}

void EndToEndTest::init()
{
    game_ = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The game chooses its platform as it does in the desktop session, unless E2E_GAME_PLATFORM chooses for it.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (qEnvironmentVariableIsSet("E2E_GAME_PLATFORM"))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), qEnvironmentVariable("E2E_GAME_PLATFORM"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale()));
    game_->setProcessEnvironment(environment);
    game_->setProcessChannelMode(QProcess::ForwardedChannels);
    // PANELFLIP_LAUNCHER runs the game through another program, such as wine.
    const QString launcher = qEnvironmentVariable("PANELFLIP_LAUNCHER");
    if (launcher.isEmpty())
        game_->start(qEnvironmentVariable("PANELFLIP"), {});
    else
        game_->start(launcher, {qEnvironmentVariable("PANELFLIP")});
    QVERIFY2(game_->waitForStarted(kPatience), qPrintable(game_->errorString()));
    main_ = 0;
    cursor_ = 0;
    const bool shown = waitFor(
        [this] {
            main_ = mainWindow();
            return main_ != 0;
        },
        kPatience);
    QVERIFY2(shown, qPrintable(QStringLiteral("no window titled '" PANELFLIP_TITLE
                                              "' within %1 s; the game %2 and has %3 window(s)")
                                   .arg(kPatience / 1000)
                                   .arg(game_->state() == QProcess::Running ? "runs" : "has ended")
                                   .arg(desktop_->windowsOf(game_->processId()).size())));
    // The first paint: every cell red or one other colour, and the outline drawn. A
    // window mapped but not painted yet shows black here.
    const auto painted = [this] {
        const SeenBoard board = readBoard();
        const QRgb outline = screen_.pixel(grid().topLeft());
        const QRgb black = qRgb(0, 0, 0);
        return board.others.size() == 1 && !board.others.contains(black) && outline != black && !isRed(outline) &&
               !board.others.contains(outline);
    };
    QVERIFY2(waitFor(painted, kPatience), "the grid was not painted");
    // Some window systems paint the panels one by one: wait until the screen holds still.
    QVERIFY2(waitFor(
                 [this] {
                     const Cells seen = readBoard().red;
                     QThread::msleep(100);
                     return readBoard().red == seen;
                 },
                 kPatience),
             "the grid kept changing");
}

void EndToEndTest::cleanup()
{
    if (QTest::currentTestFailed() && !screen_.isNull()) {
        const QString path = QDir(qEnvironmentVariable("E2E_ARTIFACTS", QDir::tempPath()))
                                 .filePath(QStringLiteral("%1-x%2.png").arg(QTest::currentTestFunction()).arg(scale()));
        screen_.save(path);
        qWarning("the screen at the failure is kept in %s", qPrintable(path));
    }
    if (game_ && game_->state() != QProcess::NotRunning) {
        const qint64 pid = game_->processId();
        game_->kill();
        game_->waitForFinished(kPatience);
        // Gone from the screen too, so that the next test cannot mistake these windows for its own.
        QVERIFY2(waitFor([&] { return desktop_->windowsOf(pid).empty(); }, kPatience), "the game's windows stayed");
    }
    game_.reset();
}

QRect EndToEndTest::grid()
{
    return gridOf(desktop_->clientRect(main_), scale());
}

QPoint EndToEndTest::cellCentre(int row, int column)
{
    return ::cellCentre(grid(), row, column, scale());
}

SeenBoard EndToEndTest::readBoard()
{
    screen_ = desktop_->grabScreen();
    return ::readBoard(screen_, grid(), scale());
}

// Opens the menu-th menu of the menu bar by clicking its caption, found by looking
// for the words in the bar, then moves down to its item-th item (counting from 1,
// separators skipped) and chooses it with Return. The bar is the first line above
// the grid that shows two words (a title bar the game draws itself may be above it).
void EndToEndTest::chooseMenuItem(int menu, int item)
{
    const QRect client = desktop_->clientRect(main_);
    int y = 0;
    QList<int> starts;
    const auto findCaptions = [&] {
        screen_ = desktop_->grabScreen();
        for (y = grid().top() - 1; y > client.top(); --y) {
            starts.clear();
            int lastDark = -1000;
            for (int x = client.left(); x < client.right(); ++x) {
                if (!isDark(screen_.pixel(x, y)))
                    continue;
                if (x - lastDark > px(10))
                    starts << x;
                lastDark = x;
            }
            if (starts.size() == 2)
                return true;
        }
        return false;
    };
    QVERIFY2(waitFor(findCaptions, kPatience), qPrintable(QStringLiteral("found %1 menu captions").arg(starts.size())));
    const QPoint caption(starts[menu] + px(8), y);
    const QRect popup(caption.x(), grid().top(), px(100), px(80));
    QImage before = screen_.copy(popup);
    const auto changed = [&] { return desktop_->grabScreen().copy(popup) != before; };
    // Under Wine a click that makes the window active can be spent on that alone:
    // a person clicks the menu of a window that has the keyboard, and clicks again
    // only once the first click plainly did nothing.
    if (desktop_->tellsWindowsApart())
        QVERIFY2(waitFor([this] { return desktop_->activeWindow() == main_; }, kPatience),
                 "the main window never became active");
    desktop_->click(caption);
    if (!waitFor(changed, kPatience))
        desktop_->click(caption);
    QVERIFY2(waitFor(changed, kPatience), "the menu did not open");
    chooseDown(popup, item);
}

// In the menu open over `popup`: Down `downs` times, each once the menu shows it
// took the one before (a menu can show before it takes keys), then Return.
void EndToEndTest::chooseDown(QRect popup, int downs)
{
    QThread::msleep(50);
    for (int down = 0; down < downs; ++down) {
        const QImage before = desktop_->grabScreen().copy(popup);
        desktop_->key("Down");
        QVERIFY2(waitFor([&] { return desktop_->grabScreen().copy(popup) != before; }, kPatience),
                 "the menu did not move to the next item");
    }
    desktop_->key("Return");
}

// The same with the keyboard alone: Alt takes the menu bar, Down opens the menu
// on its first item, Right and Down move on, Return chooses. Alt may show nothing
// but the grid's cursor ring going (the keyboard has left the grid), and that late
// on some desktops: the menu counts as open once the screen changes after that.
void EndToEndTest::chooseMenuItemWithKeys(int menu, int item)
{
    const QRect client = desktop_->clientRect(main_);
    const QRect popup(client.left(), grid().top(), px(200), px(80));
    desktop_->key("Alt_L");
    QImage before;
    waitFor(
        [&] {
            before = desktop_->grabScreen().copy(popup);
            QThread::msleep(200);
            return desktop_->grabScreen().copy(popup) == before;
        },
        kPatience);
    const auto changed = [&] { return desktop_->grabScreen().copy(popup) != before; };
    for (int right = 0; right < menu; ++right)
        desktop_->key("Right");
    desktop_->key("Down");
    QVERIFY2(waitFor(changed, kPatience), "Alt and Down did not open the menu");
    chooseDown(popup, item - 1);
}

// A click on a cell: with the mouse, or with the arrow keys to it and Space.
void EndToEndTest::clickCell(Input input, int cell)
{
    const int row = cell / panels::kSide;
    const int column = cell % panels::kSide;
    if (input == Input::Mouse) {
        desktop_->click(cellCentre(row, column));
        return;
    }
    for (int at = cursor_ / panels::kSide; at < row; ++at)
        desktop_->key("Down");
    for (int at = cursor_ / panels::kSide; at > row; --at)
        desktop_->key("Up");
    for (int at = cursor_ % panels::kSide; at < column; ++at)
        desktop_->key("Right");
    for (int at = cursor_ % panels::kSide; at > column; --at)
        desktop_->key("Left");
    if (input == Input::KeyHeld)
        desktop_->holdKey("space", kKeyHeld);
    else
        desktop_->key("space");
    cursor_ = cell;
}

// The keyboard cursor's ring just inside the cell's outline, two bands of two
// pixels: one of them stands out from the fill at 3 to 1 or more, the least that
// the accessibility guidelines ask of what shows the focus, red panel or grey.
bool EndToEndTest::showsCursorRing(int cell)
{
    screen_ = desktop_->grabScreen();
    const QPoint centre = cellCentre(cell / panels::kSide, cell % panels::kSide);
    const QRgb fill = screen_.pixel(centre);
    return std::ranges::any_of(std::array{px(2), px(4)}, [&](int inset) {
        const QRgb band = screen_.pixel(centre.x(), centre.y() - px(28) + inset);
        return windows::contrastRatio(rgbOf(band), rgbOf(fill)) >= 3.0;
    });
}

// The win screen is the game's one other window; it has no title bar to tell it by.
WindowId EndToEndTest::waitForWinScreen()
{
    WindowId splash = 0;
    waitFor(
        [&] {
            const std::vector<WindowId> windows = desktop_->windowsOf(game_->processId());
            const auto found = std::ranges::find_if(windows, [this](WindowId window) { return window != main_; });
            splash = found == windows.end() ? 0 : *found;
            return splash != 0;
        },
        kPatience);
    return splash;
}

// Reads the board, deals again until it can be solved into either colour, plays
// the solution and returns the win screen that appears.
WindowId EndToEndTest::solveAndWin(Input input)
{
    for (int deal = 0; deal < 60; ++deal) {
        const SeenBoard board = readBoard();
        if (board.others.size() > 1) {
            qWarning("the grid shows several colours besides red");
            return 0;
        }
        std::optional<Cells> clicks = panels::solve(board.red, 0);
        if (!clicks)
            clicks = panels::solve(board.red, panels::kAll);
        if (clicks) {
            // All but the winning click first, each seen on the screen before the
            // next, as a person plays, so that the win screen is waited for from the
            // winning click itself.
            std::vector<int> cells;
            for (int bit = 0; bit < 25; ++bit)
                if (*clicks & (1u << bit))
                    cells.push_back(bit);
            if (cells.empty())  // dealt solved: the game wins by itself
                return waitForWinScreen();
            Cells shown = board.red;
            for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
                clickCell(input == Input::KeyHeld ? Input::Keyboard : input, cells[i]);
                shown ^= panels::cross(cells[i] / panels::kSide, cells[i] % panels::kSide);
                if (!waitFor([&] { return readBoard().red == shown; }, kPatience)) {
                    qWarning("the board shows %s; the click on cell %d makes it %s", qPrintable(readBoard().text()),
                             cells[i], qPrintable((SeenBoard{shown, {}}.text())));
                    return 0;
                }
            }
            clickCell(input, cells.back());
            const WindowId splash = waitForWinScreen();
            if (!splash)
                qWarning("after the winning click the board shows %s", qPrintable(readBoard().text()));
            return splash;
        }
        if (input == Input::Mouse)
            chooseMenuItem(0, 1);
        else
            chooseMenuItemWithKeys(0, 1);
        if (QTest::currentTestFailed())
            return 0;
        // Dealt, and the menu gone from over the grid.
        if (!waitFor(
                [&] {
                    const SeenBoard dealt = readBoard();
                    return dealt.red != board.red && dealt.others == board.others;
                },
                kPatience)) {
            qWarning("New Game left the board %s", qPrintable(board.text()));
            return 0;
        }
    }
    return 0;
}

void EndToEndTest::checkCoversMainWindow(WindowId splash)
{
    const QString seen = "win screen " + describe(desktop_->frameRect(splash)) + " over the main window's frame " +
                         describe(desktop_->frameRect(main_));
    qInfo("%s", qPrintable(seen));
    QVERIFY2(coversFrame(desktop_->frameRect(splash), desktop_->frameRect(main_)), qPrintable(seen));
}

// Nothing but its buttons closes the win screen: not a click on the bare desktop
// beside the main window, nor one where the main window's title bar is, nor
// another program's window taking the keyboard.
void EndToEndTest::checkWinScreenStays(WindowId splash)
{
    const QRect frame = desktop_->frameRect(main_);
    const QRect client = desktop_->clientRect(main_);
    const QPoint titleBar(frame.center().x(), (frame.top() + client.top()) / 2);
    const auto anotherProgramTakesTheKeyboard = [&] {
        const WindowId other = desktop_->openOtherWindow({frame.right() + px(40), frame.top(), px(120), px(80)});
        QVERIFY2(other, "the other program's window never showed");
        desktop_->closeOtherWindow(other);
    };
    using Disturbance = std::pair<const char*, std::function<void()>>;
    const std::array disturbances{
        Disturbance{"a click on the bare desktop",
                    [&] {
                        desktop_->click({frame.left() - 1, titleBar.y()});
                    }},
        Disturbance{"a click on the main window's title bar", [&] { desktop_->click(titleBar); }},
        Disturbance{"another program taking the keyboard", anotherProgramTakesTheKeyboard},
    };
    for (const auto& [what, act] : disturbances) {
        act();
        if (QTest::currentTestFailed())
            return;
        // Given the time a closing window takes to go from the screen.
        QThread::msleep(300);
        QVERIFY2(desktop_->windowsOf(game_->processId()).size() == 2,
                 qPrintable(QStringLiteral("%1 closed the win screen").arg(what)));
        checkCoversMainWindow(splash);
    }
}

void EndToEndTest::checkWinScreenLayout(WindowId splash)
{
    QRect client = desktop_->clientRect(splash);
    const auto at = [&](int x, int y) { return screen_.pixel(client.topLeft() + QPoint(px(x), px(y))); };
    // Dark pixels of words in a strip of the window, and how far they spread. The
    // window is as tall as the main window's frame, which at a large scale cuts the
    // buttons' lower edge off; the screen below it does not count.
    const auto words = [&](int top, int left, int right) {
        QRect seen;
        for (int y = px(top); y < std::min(px(top + 17), client.height()); ++y)
            for (int x = px(left); x < px(right); ++x)
                if (isDark(screen_.pixel(client.topLeft() + QPoint(x, y))))
                    seen |= QRect(x, y, 1, 1);
        return seen;
    };
    // Mapped is not yet painted, and some window systems paint the children one by
    // one: wait for the picture and both buttons' words.
    waitFor(
        [&] {
            client = desktop_->clientRect(splash);
            screen_ = desktop_->grabScreen();
            return isOrange(at(4, 4)) && !words(296, 2, 79).isEmpty() && !words(296, 242, 319).isEmpty();
        },
        kPatience);
    QCOMPARE(client, desktop_->frameRect(splash));  // no title bar, no border
    QVERIFY2(isOrange(at(4, 4)), qPrintable("the picture's corner shows " + colourName(at(4, 4))));
    const QRgb background = at(2, 268);

    // The picture fills 336 x 264 from the top left: its red board in the middle, orange around.
    const QRgb middle = at(168, 132);
    QVERIFY2(qRed(middle) > 150 && qGreen(middle) < 90 && qBlue(middle) < 90, qPrintable(colourName(middle)));
    QVERIFY(at(168, 262) != background);
    QCOMPARE(colourName(at(168, 267)), colourName(background));

    const QRect label = words(272, 0, 321);
    QVERIFY2(label.width() > px(60), "no words under the picture");
    QVERIFY2(std::abs(label.center().x() - px(160)) <= px(6), "the words are not centred");
    QVERIFY2(!words(296, 2, 79).isEmpty(), "no Play Again button at the left");
    QVERIFY2(!words(296, 242, 319).isEmpty(), "no Quit button at the right");
    QVERIFY2(words(296, 100, 220).isEmpty(), "something between the buttons");
}

void EndToEndTest::saveScreenshot(const QString& name, QRect area)
{
    const QString folder = qEnvironmentVariable("E2E_SCREENSHOTS");
    if (folder.isEmpty() || scale() != 1)
        return;
    QVERIFY(desktop_->grabScreen().copy(area).save(QDir(folder).filePath(name)));
}

void EndToEndTest::windowShowsTheGridBelowTheMenuBar()
{
    const QRect client = desktop_->clientRect(main_);
    QCOMPARE(client.width(), px(kGridWidth));
    QVERIFY2(client.height() > px(kGridHeight), "no menu bar above the grid");

    // The outline runs round the grid's edge and between the panels, in one colour
    // that is neither of the panels'.
    const QRect area = grid();
    const QList<QPoint> onOutline{area.topRight(), area.bottomLeft(), area.bottomRight(),
                                  area.topLeft() + QPoint(px(64), px(20)), area.topLeft() + QPoint(px(20), px(56))};
    SeenBoard board;
    QRgb outline = 0;
    const auto outlined = [&] {
        board = readBoard();
        outline = screen_.pixel(area.topLeft());
        return std::all_of(onOutline.begin(), onOutline.end(), [&](QPoint p) { return screen_.pixel(p) == outline; });
    };
    waitFor(outlined, kPatience);
    QCOMPARE(board.others.size(), 1);
    QVERIFY2(!isRed(outline) && !board.others.contains(outline), qPrintable(colourName(outline)));
    for (const QPoint point : onOutline)
        QCOMPARE(colourName(screen_.pixel(point)), colourName(outline));
    QVERIFY2(screen_.pixel(area.topLeft() + QPoint(px(20), -1)) != outline,
             "the grid does not start under the menu bar");
    // One pixel wide at 96 dpi, and as much wider as the screen is scaled.
    const QPoint line = area.topLeft() + QPoint(px(64), px(20));
    for (int across = -1; across <= px(1); ++across) {
        const bool inside = across >= 0 && across < px(1);
        QVERIFY2((screen_.pixel(line + QPoint(across, 0)) == outline) == inside,
                 qPrintable(QStringLiteral("the line between the panels is not %1 pixels wide").arg(px(1))));
    }
    saveScreenshot(QStringLiteral("main-window.png"), desktop_->frameRect(main_));
}

void EndToEndTest::clickFlipsExactlyTheCross_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("top left corner") << 0 << 0;
    QTest::newRow("fourth of the top row") << 0 << 3;
    QTest::newRow("edge of the fifth column") << 2 << 4;
    QTest::newRow("first of the fourth row") << 3 << 0;
    QTest::newRow("inner, off centre") << 1 << 2;
    QTest::newRow("bottom right corner") << 4 << 4;
}

void EndToEndTest::clickFlipsExactlyTheCross()
{
    QFETCH(int, row);
    QFETCH(int, column);
    const SeenBoard before = readBoard();
    const Cells expected = before.red ^ panels::cross(row, column);
    desktop_->click(cellCentre(row, column));
    waitFor([&] { return readBoard().red == expected; }, kPatience);
    QCOMPARE(readBoard().text(), (SeenBoard{expected, {}}.text()));
    desktop_->click(cellCentre(row, column));
    waitFor([&] { return readBoard().red == before.red; }, kPatience);
    QCOMPARE(readBoard().text(), before.text());
}

void EndToEndTest::newGameDealsAgain()
{
    const SeenBoard before = readBoard();
    chooseMenuItem(0, 1);
    if (QTest::currentTestFailed())
        return;
    // Dealt, and the menu gone from over the grid.
    QVERIFY2(waitFor(
                 [&] {
                     const SeenBoard dealt = readBoard();
                     return dealt.red != before.red && dealt.others == before.others;
                 },
                 kPatience),
             qPrintable("the board stayed " + before.text()));
}

void EndToEndTest::helpBoxesOpenAndCloseWithReturn_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("title");
    QTest::newRow("Instructions") << 1 << "Instructions";
    QTest::newRow("About") << 2 << "About";
}

void EndToEndTest::helpBoxesOpenAndCloseWithReturn()
{
    if (!desktop_->tellsWindowsApart())
        QSKIP("this desktop does not say which window is the box");
    QFETCH(int, item);
    QFETCH(QString, title);
    const SeenBoard board = readBoard();
    chooseMenuItem(1, item);
    if (QTest::currentTestFailed())
        return;
    WindowId box = 0;
    QVERIFY2(waitFor(
                 [&] {
                     for (const WindowId window : desktop_->windowsOf(game_->processId()))
                         if (desktop_->title(window) == title)
                             box = window;
                     return box != 0;
                 },
                 kPatience),
             qPrintable("no box titled " + title));
    const QRect boxFrame = desktop_->frameRect(box);
    const QString where = "the box " + describe(boxFrame) + " opened over " + describe(desktop_->frameRect(main_));
    // On Wayland the compositor alone chooses where a window opens.
    if (desktop_->programsPlaceWindows())
        QVERIFY2(desktop_->frameRect(main_).contains(boxFrame.center()), qPrintable(where));
    else
        qInfo("%s", qPrintable(where));
    // Keys go to the box once the window manager has made it the active window.
    QVERIFY2(waitFor([&] { return desktop_->activeWindow() == box; }, kPatience), "the box never became active");
    desktop_->key("Return");
    QVERIFY2(waitFor([&] { return desktop_->windowsOf(game_->processId()).size() == 1; }, kPatience),
             "the box stayed open");

    // The game goes on: the board shows again as it was, and takes a click.
    QVERIFY2(waitFor([&] { return readBoard().red == board.red; }, kPatience),
             qPrintable("the board was " + board.text() + " before the box and shows " + readBoard().text()));
    const Cells expected = board.red ^ panels::cross(2, 2);
    desktop_->click(cellCentre(2, 2));
    QVERIFY2(waitFor([&] { return readBoard().red == expected; }, kPatience),
             qPrintable("a click on the centre turned " + board.text() + " into " + readBoard().text()));
}

void EndToEndTest::winPlayAgainWinAndQuit()
{
    const WindowId splash = solveAndWin();
    QVERIFY2(splash, "no win screen after the winning click");
    checkCoversMainWindow(splash);
    // Where the desktop tells which window the win screen belongs to; weston does
    // not, and there the second win, after the main window has moved, shows it.
    if (const std::optional<WindowId> owner = desktop_->transientFor(splash))
        QCOMPARE(*owner, main_);
    checkWinScreenLayout(splash);
    if (QTest::currentTestFailed())
        return;
    saveScreenshot(QStringLiteral("win-screen.png"), desktop_->frameRect(splash));
    checkWinScreenStays(splash);
    if (QTest::currentTestFailed())
        return;

    // Play Again: the win screen goes, the board dealt at the win stays.
    desktop_->click(desktop_->clientRect(splash).topLeft() + QPoint(px(40), px(304)));
    QVERIFY2(waitFor([&] { return desktop_->windowsOf(game_->processId()).size() == 1; }, kPatience),
             "Play Again left the win screen up");
    SeenBoard fresh;
    QVERIFY2(waitFor(
                 [&] {
                     fresh = readBoard();
                     return fresh.others.size() == 1;
                 },
                 kPatience),
             "the main window did not repaint after Play Again");
    QVERIFY2(fresh.red != 0 && fresh.red != panels::kAll, "the board behind the win screen is solved");

    // Moved as a person moves it, by its title bar, the window is covered where it now is.
    const QRect frame = desktop_->frameRect(main_);
    const QRect client = desktop_->clientRect(main_);
    const QPoint titleBar(frame.center().x(), (frame.top() + client.top()) / 2);
    desktop_->drag(titleBar, titleBar + QPoint(70, 45));
    QVERIFY2(
        waitFor([&] { return desktop_->frameRect(main_).topLeft() == frame.topLeft() + QPoint(70, 45); }, kPatience),
        "the window did not move");
    // Moved is not yet shown there: the grid is read, and the menus found, on the screen.
    QVERIFY2(waitFor([&] { return readBoard().isClear(); }, kPatience), "the moved window was not painted");
    const WindowId second = solveAndWin();
    QVERIFY2(second, "no second win screen");
    checkCoversMainWindow(second);
    desktop_->click(desktop_->clientRect(second).topLeft() + QPoint(px(280), px(304)));
    QVERIFY2(game_->waitForFinished(kPatience), "Quit on the win screen did not end the game");
    QCOMPARE(game_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->exitCode(), 0);
}

// Never the mouse: Tab shows the cursor, the arrows and Space play, Alt and the
// arrows deal again when a board cannot be solved, Space presses Play Again.
void EndToEndTest::keyboardAlonePlaysFromStartToWinToPlayAgain()
{
    QVERIFY2(!showsCursorRing(0), "a ring shows before any key");
    desktop_->key("Tab");
    QVERIFY2(waitFor([this] { return showsCursorRing(0); }, kPatience), "Tab showed no cursor ring on the first panel");
    desktop_->key("Right");
    QVERIFY2(waitFor([this] { return showsCursorRing(1) && !showsCursorRing(0); }, kPatience),
             "the ring did not follow Right");
    cursor_ = 1;

    // New Game from the keyboard; the grid keeps the keyboard afterwards.
    const SeenBoard first = readBoard();
    chooseMenuItemWithKeys(0, 1);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(waitFor([&] { return readBoard().isClear() && readBoard().red != first.red; }, kPatience),
             "Alt, Down and Return did not deal a new board");
    QVERIFY2(waitFor([this] { return showsCursorRing(1); }, kPatience), "the grid lost the keyboard to the menu");

    const WindowId splash = solveAndWin(Input::Keyboard);
    QVERIFY2(splash, "no win screen after the winning key");
    checkWinScreenLayout(splash);
    if (QTest::currentTestFailed())
        return;
    // Escape is no way out of it; Space presses Play Again.
    desktop_->key("Escape");
    QThread::msleep(300);
    QVERIFY2(desktop_->windowsOf(game_->processId()).size() == 2, "Escape closed the win screen");
    desktop_->key("space");
    QVERIFY2(waitFor([&] { return desktop_->windowsOf(game_->processId()).size() == 1; }, kPatience),
             "Space left the win screen up");
    QVERIFY2(waitFor([this] { return readBoard().isClear() && showsCursorRing(cursor_); }, kPatience),
             "after Play Again the grid does not show the cursor where the game was won");
    const SeenBoard fresh = readBoard();
    QVERIFY2(fresh.red != 0 && fresh.red != panels::kAll, "the board behind the win screen is solved");

    // The grid has the keyboard again: one more click by key.
    const int next = cursor_ == 0 ? 1 : cursor_ - 1;
    clickCell(Input::Keyboard, next);
    const Cells expected = fresh.red ^ panels::cross(next / panels::kSide, next % panels::kSide);
    QVERIFY2(waitFor([&] { return readBoard().red == expected; }, kPatience),
             qPrintable("a key click turned " + fresh.text() + " into " + readBoard().text()));
}

void EndToEndTest::fileQuitEndsTheGame()
{
    chooseMenuItem(0, 2);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(game_->waitForFinished(kPatience), "File > Quit did not end the game");
    QCOMPARE(game_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->exitCode(), 0);
}

// F10 and Down open File on New Game, whether F10 opens the menu (Qt) or takes
// the menu bar (Windows); Escape closes the menu and gives the keyboard back to
// the grid.
void EndToEndTest::f10TakesTheMenuBar()
{
    const QRect client = desktop_->clientRect(main_);
    const QRect popup(client.left(), grid().top(), px(200), px(80));
    const auto openFile = [&] {
        const QImage before = desktop_->grabScreen().copy(popup);
        desktop_->key("F10");
        desktop_->key("Down");
        return waitFor([&] { return desktop_->grabScreen().copy(popup) != before; }, kPatience);
    };
    const SeenBoard first = readBoard();
    QVERIFY2(openFile(), "F10 and Down did not open File");
    desktop_->key("Return");
    QVERIFY2(waitFor([&] { return readBoard().isClear() && readBoard().red != first.red; }, kPatience),
             "F10, Down and Return did not deal a new board");

    QVERIFY2(openFile(), "F10 and Down did not open File again");
    desktop_->key("Escape");
    desktop_->key("Escape");
    QVERIFY2(waitFor([this] { return readBoard().isClear(); }, kPatience), "Escape left the menu over the grid");
    desktop_->key("Right");
    QVERIFY2(waitFor([this] { return showsCursorRing(1); }, kPatience),
             "after Escape, Right did not move the cursor on the grid");
}

// Space held down on the winning panel, the X server repeating it, presses
// nothing on the win screen that comes up under it; Space once more presses Play
// Again. Where a nested compositor takes the keys, it repeats them, not X.
void EndToEndTest::keyHeldIntoTheWinScreenPressesNothing()
{
    if (qEnvironmentVariableIsSet("E2E_SCREEN_DISPLAY"))
        QSKIP("a nested compositor repeats keys itself");
    desktop_->key("Tab");
    QVERIFY2(waitFor([this] { return showsCursorRing(0); }, kPatience), "Tab showed no cursor ring");
    const WindowId splash = solveAndWin(Input::KeyHeld);
    QVERIFY2(splash, "no win screen");
    // The held key's last events have reached the game once a Tab after them has
    // moved the focus from Play Again to Quit.
    const QRect client = desktop_->clientRect(splash);
    const QRect buttons(client.left(), client.top() + px(292), client.width(), px(24));
    const auto shown = [&] { return desktop_->windowsOf(game_->processId()).size() == 2; };
    const QImage playAgainFocused = desktop_->grab(buttons);
    desktop_->key("Tab");
    waitFor([&] { return !shown() || desktop_->grab(buttons) != playAgainFocused; }, kPatience);
    QVERIFY2(shown(), "the held Space pressed a win-screen button");
    desktop_->key("Tab");
    QVERIFY2(waitFor([&] { return desktop_->grab(buttons) == playAgainFocused; }, kPatience),
             "Tab did not bring the focus back to Play Again");
    desktop_->key("space");
    QVERIFY2(waitFor([&] { return desktop_->windowsOf(game_->processId()).size() == 1; }, kPatience),
             "Space left the win screen up");
}

QTEST_GUILESS_MAIN(EndToEndTest)
#include "test_e2e.moc"
