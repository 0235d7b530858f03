// The game in this process, on the real back end and display: resident memory
// across many win / Play Again cycles, and the latency of a click.
// Usage: bench_inprocess CYCLES CLICKS

#include <QElapsedTimer>
#include <QSet>

#include <cstdio>
#include <random>

#include "report.h"
#include "resident_memory.h"
#include "scripted_game.h"

using namespace fixtures;

namespace {

// Converts residentKiB() from KiB to MiB, as in the desktop bench.
double residentMiB()
{
    return static_cast<double>(residentKiB()) / 1024.0;
}

// Notes which panels have been painted since it was last cleared.
class PaintWatch : public QObject {
public:
    // The objects that have received a Paint event since the last clear; main clears it before
    // each click.
    QSet<QObject*> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        // Returning false lets every paint go on to its widget unchanged.
        return false;
    }
};

// Hands uniformBoard(colour) to the runtime's script and triggers the New menu action, then waits
// up to 5 s for the win screen. It returns false on a timeout, which ends main with exit code 1.
bool win(ScriptedGame& game, board::Colour colour)
{
    game.runtime.script(uniformBoard(colour));
    game.action("mnuNew")->trigger();
    return game.waitForWinScreen(5000);
}

void playAgain(ScriptedGame& game)
{
    game.playAgain();
    // Runs the deletions queued with deleteLater and then the other pending events, so whatever
    // closing the win screen frees is gone before the next memory reading.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: bench_inprocess CYCLES CLICKS\n", stderr);
        return 2;
    }
    const int cycles = QByteArray(argv[1]).toInt();
    const int clicks = QByteArray(argv[2]).toInt();

    ScriptedGame game(boardFromRows({"R.R..", ".RR.R", "....R", "RR...", "..R.R"}));
    if (!QTest::qWaitForWindowExposed(&game.mainWindow()))
        return 1;
    // The same 300 ms settling pause as the other benches, before the first reading.
    QTest::qWait(300);
    const double atStart = residentMiB();
    if (!win(game, board::Colour::Red))
        return 1;
    QTest::qWait(100);
    const double atFirstWin = residentMiB();
    playAgain(game);
    // The first cycle has brought everything a cycle uses into memory; growth is counted after it.
    const double afterFirstCycle = residentMiB();
    // Counts from 2 because the first cycle is already done. Odd cycles win on red and even ones
    // on button face: cycle 2 is button face, cycle 3 is red.
    for (int cycle = 2; cycle <= cycles; ++cycle) {
        if (!win(game, cycle % 2 ? board::Colour::Red : board::Colour::ButtonFace))
            return 1;
        playAgain(game);
    }
    const double afterCycles = residentMiB();

    PaintWatch watch;
    for (const board::Panel panel : board::kPanels)
        game.panel(panel)->installEventFilter(&watch);
    // A fixed seed, so every run clicks the same panel sequence.
    std::mt19937 random(1212);
    std::vector<double> latencies;
    QElapsedTimer clock;
    while (static_cast<int>(latencies.size()) < clicks) {
        // random() % 25 is 0 to 24, and the + 1 turns it into a panel number from 1 to 25.
        const board::Panel panel = static_cast<board::Panel>(random() % board::kPanelCount) + 1;
        watch.painted.clear();
        clock.start();
        clickGridAt(game.mainWindow(), game.panel(panel)->geometry().center());
        const std::span<const board::Panel> set = board::toggleSet(panel);
        // Spins the event loop until every panel in the click's toggle set has had a Paint. There
        // is no time limit.
        while (!std::ranges::all_of(set, [&](board::Panel p) { return watch.painted.contains(game.panel(p)); }))
            QCoreApplication::processEvents();
        latencies.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        // The latency is already recorded before a win is handled, so the win screen's time is not
        // counted in it.
        if (game.form1.board().isAll(board::Colour::Red) || game.form1.board().isAll(board::Colour::ButtonFace)) {
            // The random clicks solved the board: play the win through and go on.
            if (!game.waitForWinScreen(5000))
                return 1;
            playAgain(game);
        }
    }

    const QString none = QStringLiteral("—");
    row(QStringLiteral("Resident memory after start, in process"), QStringLiteral("%1 MiB").arg(atStart, 0, 'f', 1),
        none, none, std::nullopt);
    row(QStringLiteral("Resident memory with the first win screen up"),
        QStringLiteral("%1 MiB").arg(atFirstWin, 0, 'f', 1), none, none, std::nullopt);
    // Growth excludes the first cycle, which loads everything a cycle uses.
    const double growth = afterCycles - afterFirstCycle;
    row(QStringLiteral("Growth over %1 win / Play Again cycles").arg(cycles),
        QStringLiteral("%1 MiB (%2 → %3)")
            .arg(growth, 0, 'f', 2)
            .arg(afterFirstCycle, 0, 'f', 1)
            .arg(afterCycles, 0, 'f', 1),
        none, QStringLiteral("< 1 MiB"), growth < 1.0);
    const Spread latency = spreadOf(latencies);
    // Besides the median, reports the 99th percentile and the whole range of the click latencies.
    row(QStringLiteral("Click to repainted panels, %1 clicks").arg(clicks),
        QStringLiteral("median %1 ms, 99th percentile %2 ms (%3–%4)")
            .arg(latency.median, 0, 'f', 3)
            .arg(percentile(latencies, 0.99), 0, 'f', 3)
            .arg(latency.low, 0, 'f', 3)
            .arg(latency.high, 0, 'f', 3),
        none, QStringLiteral("median < 1 ms"), latency.median < 1.0);
    return 0;
}
