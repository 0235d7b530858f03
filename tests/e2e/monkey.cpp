// A monkey at the X desktop: seeded random input to the real game for a while,
// restarting it whenever it ends. It fails on a game that stops answering (no
// answer to the window manager's ping within kPatience), ends with a status
// other than 0, leaves a window behind, or shows a board other than the clicks
// made it.
// Usage: monkey GAME SECONDS [SEED]; runs in the X server with a window manager
// that run_monkey.sh starts. A failure prints the seed, which replays the run.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "game_screen.h"
#include "x_desktop.h"

namespace {

class Monkey {
public:
    Monkey(XDesktop& desktop, QString game, unsigned seed) : desktop_(desktop), game_(std::move(game)), random_(seed) {}

    // Plays until `seconds` have passed; false, having said why, on the first fault.
    bool play(int seconds);
    int actions() const { return actions_; }
    int starts() const { return starts_; }
    int wins() const { return wins_; }
    int boardsChecked() const { return boardsChecked_; }

private:
    enum class State { Running, Ended, Failed };

    bool start();
    State state();
    WindowId mainWindow() { return desktop_.gameWindowOf(process_->processId()); }
    std::vector<WindowId> windows() { return desktop_.windowsOf(process_->processId()); }
    QPoint cell(int row, int column) { return cellCentre(gridOf(desktop_.clientRect(main_), 1), row, column, 1); }
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    void log(const QString& action);
    bool fail(const QString& reason);

    // One random action; returns the cells a click on the grid should flip, or nothing
    // when the action's effect on the board cannot be known in advance.
    std::optional<panels::Cells> act();
    // Once the monkey has let go: the game must answer, and the board must be as expected.
    bool check(std::optional<panels::Cells> flipped);
    // Closes any menu or box, then reads the board afresh when only the main window shows.
    void resynchronise();

    XDesktop& desktop_;
    QString game_;
    std::mt19937 random_;
    std::unique_ptr<QProcess> process_;
    WindowId main_ = 0;
    std::optional<panels::Cells> board_;
    std::deque<QString> recent_;
    int actions_ = 0;
    int starts_ = 0;
    int wins_ = 0;
    int boardsChecked_ = 0;
};

void Monkey::log(const QString& action)
{
    recent_.push_back(QStringLiteral("%1: %2").arg(actions_).arg(action));
    if (recent_.size() > 25)
        recent_.pop_front();
}

bool Monkey::fail(const QString& reason)
{
    std::fprintf(stderr, "monkey: FAIL after %d actions: %s\nlast actions:\n", actions_, qPrintable(reason));
    for (const QString& line : recent_)
        std::fprintf(stderr, "  %s\n", qPrintable(line));
    const QString shot = QDir(qEnvironmentVariable("E2E_ARTIFACTS", QDir::tempPath())).filePath("monkey-failure.png");
    if (desktop_.grabScreen().save(shot))
        std::fprintf(stderr, "the screen at the failure is kept in %s\n", qPrintable(shot));
    return false;
}

bool Monkey::start()
{
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    process_->start(game_, {});
    ++starts_;
    if (!process_->waitForStarted(kPatience) || !waitFor([this] { return mainWindow() != 0; }, kPatience))
        return fail("the game did not open its window");
    main_ = mainWindow();
    board_.reset();
    log(QStringLiteral("started the game"));
    return true;
}

Monkey::State Monkey::state()
{
    const qint64 pid = process_->processId();
    if (process_->state() == QProcess::Running && !process_->waitForFinished(0))
        return State::Running;
    if (process_->exitStatus() != QProcess::NormalExit || process_->exitCode() != 0) {
        fail(QStringLiteral("the game ended with status %1%2")
                 .arg(process_->exitCode())
                 .arg(process_->exitStatus() == QProcess::CrashExit ? " (crashed)" : ""));
        return State::Failed;
    }
    if (!desktop_.windowsOf(pid).empty()) {
        fail(QStringLiteral("the game ended and left a window"));
        return State::Failed;
    }
    log(QStringLiteral("the game ended with status 0"));
    return State::Ended;
}

std::optional<panels::Cells> Monkey::act()
{
    ++actions_;
    const QRect frame = desktop_.frameRect(main_);
    const QRect client = desktop_.clientRect(main_);
    const int row = below(5);
    const int column = below(5);
    const QString where = QStringLiteral("row %1, column %2").arg(row + 1).arg(column + 1);
    const std::vector<WindowId> shown = windows();
    const WindowId other = shown.size() > 1 ? (shown[0] == main_ ? shown[1] : shown[0]) : 0;
    const int choice = below(100);
    if (board_ && other == 0 && choice < 10) {
        // Now and then it plays to win: every click of a solution, as fast as it can.
        // Clicks never make a board solvable that was not, so it deals anew until one is.
        const std::optional<panels::Cells> clicks = panels::solve(*board_, 0);
        if (!clicks) {
            log(QStringLiteral("File > New Game, for a board it can solve"));
            desktop_.click(QPoint(client.left() + 15, (client.top() + gridOf(client, 1).top()) / 2));
            QThread::msleep(60);
            desktop_.key("Down");
            desktop_.key("Return");
            return std::nullopt;
        }
        log(QStringLiteral("solves the board"));
        for (int bit = 0; bit < panels::kSide * panels::kSide; ++bit)
            if (*clicks & panels::cell(bit / panels::kSide, bit % panels::kSide))
                desktop_.click(cell(bit / panels::kSide, bit % panels::kSide));
        return *clicks == 0 ? panels::Cells{0} : *board_;
    }
    if (other != 0 && choice < 15) {
        // Something over the main window: a box or the win screen. Its buttons sit low.
        const QRect box = desktop_.clientRect(other);
        const QPoint at(box.left() + below(box.width()), box.bottom() - below(std::min(40, box.height())));
        log(QStringLiteral("click on the other window at %1,%2").arg(at.x()).arg(at.y()));
        desktop_.click(at);
        return std::nullopt;
    }
    if (choice < 45) {
        log("click on " + where);
        desktop_.click(cell(row, column));
        return panels::cross(row, column);
    }
    if (choice < 50) {
        log("double click on " + where);
        desktop_.click(cell(row, column), 1, 2);
        return panels::Cells{0};
    }
    if (choice < 53) {
        log("triple click on " + where);
        desktop_.click(cell(row, column), 1, 3);
        return panels::cross(row, column);
    }
    if (choice < 58) {
        const int toRow = below(5);
        const int toColumn = below(5);
        log(QStringLiteral("drag from %1 to row %2, column %3").arg(where).arg(toRow + 1).arg(toColumn + 1));
        desktop_.drag(cell(row, column), cell(toRow, toColumn));
        // A press on one panel and a release on another is no click.
        return (row == toRow && column == toColumn) ? panels::cross(row, column) : panels::Cells{0};
    }
    if (choice < 62) {
        const int button = 2 + below(2);
        log(QStringLiteral("button %1 on %2").arg(button).arg(where));
        desktop_.click(cell(row, column), button, 1);
        return panels::Cells{0};
    }
    if (choice < 74) {
        // A menu of the bar, then some of its items.
        const QPoint caption(client.left() + (below(2) == 0 ? 15 : 50), (client.top() + gridOf(client, 1).top()) / 2);
        const int downs = below(4);
        const char* last = below(3) == 0 ? "Escape" : "Return";
        log(QStringLiteral("menu at x %1, %2 down, %3").arg(caption.x()).arg(downs).arg(last));
        desktop_.click(caption);
        QThread::msleep(60);
        for (int i = 0; i < downs; ++i)
            desktop_.key("Down");
        desktop_.key(last);
        return std::nullopt;
    }
    if (choice < 86) {
        static constexpr auto kKeys =
            std::to_array<const char*>({"Escape", "Return", "Tab", "space", "Up", "Down", "Left", "Right"});
        const char* key = kKeys[static_cast<std::size_t>(below(static_cast<int>(kKeys.size())))];
        log(QStringLiteral("key %1").arg(key));
        desktop_.key(key);
        return std::nullopt;
    }
    if (choice < 88) {
        log(QStringLiteral("Alt+F4"));
        desktop_.chord("Alt_L", "F4");
        return std::nullopt;
    }
    if (choice < 93) {
        const QPoint titleBar(frame.center().x(), (frame.top() + client.top()) / 2);
        const QPoint by(below(121) - 60, below(121) - 60);
        log(QStringLiteral("move the window by %1,%2").arg(by.x()).arg(by.y()));
        desktop_.drag(titleBar, titleBar + by);
        return std::nullopt;
    }
    if (choice < 97) {
        log(QStringLiteral("another program takes the focus"));
        const WindowId thief = desktop_.openOtherWindow({900, 700, 200, 150});
        QThread::msleep(50 + static_cast<unsigned long>(below(300)));
        desktop_.closeOtherWindow(thief);
        return std::nullopt;
    }
    const QPoint at(frame.left() + below(frame.width()), frame.top() + below(frame.height()));
    log(QStringLiteral("click at %1,%2 in the frame").arg(at.x()).arg(at.y()));
    desktop_.click(at);
    return std::nullopt;
}

void Monkey::resynchronise()
{
    desktop_.key("Escape");
    desktop_.key("Escape");
    QThread::msleep(100);
    board_.reset();
    if (windows().size() != 1 || process_->state() != QProcess::Running)
        return;
    SeenBoard seen;
    // Steady: two readings alike, the grid painted in red and one other colour.
    const bool steady = waitFor(
        [&] {
            seen = readBoard(desktop_.grabScreen(), gridOf(desktop_.clientRect(main_), 1), 1);
            QThread::msleep(80);
            const SeenBoard again = readBoard(desktop_.grabScreen(), gridOf(desktop_.clientRect(main_), 1), 1);
            return seen.isClear() && again.red == seen.red && again.others == seen.others;
        },
        1000);
    if (steady)
        board_ = seen.red;
}

bool Monkey::check(std::optional<panels::Cells> flipped)
{
    // A game on its way out answers no more pings, and that is no hang.
    if (!desktop_.answersPing(main_, kPatience) && !process_->waitForFinished(1000))
        return fail(QStringLiteral("the game did not answer a ping within %1 s").arg(kPatience / 1000));
    if (process_->state() != QProcess::Running)
        return true;
    const auto solved = [](panels::Cells cells) { return cells == 0 || cells == panels::kAll; };
    if (board_ && flipped && solved(*board_ ^ *flipped)) {
        // The win screen comes, with a new board behind it.
        if (!waitFor([this] { return windows().size() > 1; }, kPatience))
            return fail("the board was solved and no win screen came");
        ++wins_;
        log(QStringLiteral("won"));
        board_.reset();
        return true;
    }
    if (!board_ || !flipped || windows().size() != 1) {
        resynchronise();
        return true;
    }
    const panels::Cells expected = *board_ ^ *flipped;
    const QRect grid = gridOf(desktop_.clientRect(main_), 1);
    SeenBoard seen;
    if (!waitFor(
            [&] {
                seen = readBoard(desktop_.grabScreen(), grid, 1);
                return seen.red == expected;
            },
            kPatience))
        return fail(QStringLiteral("the board shows %1; the clicks make it %2")
                        .arg(seen.text(), SeenBoard{expected, {}}.text()));
    board_ = expected;
    ++boardsChecked_;
    return true;
}

bool Monkey::play(int seconds)
{
    QElapsedTimer clock;
    clock.start();
    if (!start())
        return false;
    while (clock.elapsed() < seconds * 1000LL) {
        switch (state()) {
        case State::Failed: return false;
        case State::Ended:
            if (!start())
                return false;
            continue;
        case State::Running: break;
        }
        const std::optional<panels::Cells> flipped = act();
        QThread::msleep(20 + static_cast<unsigned long>(below(120)));
        if (!check(flipped))
            return false;
    }
    process_->kill();
    process_->waitForFinished(kPatience);
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: monkey GAME SECONDS [SEED]\n", stderr);
        return 2;
    }
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : std::random_device()();
    std::printf("monkey: seed %u (to replay: monkey GAME SECONDS %u)\n", seed, seed);
    std::fflush(stdout);
    QString error;
    const std::unique_ptr<XDesktop> desktop = XDesktop::open(&error);
    if (!desktop) {
        std::fprintf(stderr, "monkey: %s\n", qPrintable(error));
        return 1;
    }
    Monkey monkey(*desktop, QString::fromLocal8Bit(argv[1]), seed);
    const bool passed = monkey.play(std::atoi(argv[2]));
    std::printf(
        "monkey: %s: %d actions, %d boards checked against the clicks, %d starts of the game, %d wins, seed %u\n",
        passed ? "passed" : "FAILED", monkey.actions(), monkey.boardsChecked(), monkey.starts(), monkey.wins(), seed);
    return passed ? 0 : 1;
}
