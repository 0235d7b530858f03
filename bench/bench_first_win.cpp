// The first win screen of a game: from the winning click to the win screen's
// picture painted on the display, each run in a fresh process of its own, at
// scale 1 and at QT_SCALE_FACTOR=2. Usage: bench_first_win RUNS
// (run alone with --once, one process measures one win and prints its time).

#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>

#include "report.h"
#include "scripted_game.h"

using namespace fixtures;

namespace {

// Notes when the win screen's picture has been painted.
class PictureWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("Image1"))
            painted = true;
        return false;
    }
};

int measureOnce()
{
    ScriptedGame game(kOneClickFromRed);
    if (!QTest::qWaitForWindowExposed(&game.mainWindow()))
        return 1;
    // Start-up work that follows the first paint is over before a player's first click.
    QTest::qWait(300);
    PictureWatch watch;
    qApp->installEventFilter(&watch);
    game.runtime.script(kNext);
    QElapsedTimer clock;
    clock.start();
    clickGridAt(game.mainWindow(), game.panel(7)->geometry().center());
    // The paint and the flush to the display go in one pass of the event loop.
    while (!watch.painted && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    if (!watch.painted)
        return 1;
    std::printf("%f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "--once")
        return measureOnce();
    if (argc != 2) {
        std::fputs("usage: bench_first_win RUNS\n", stderr);
        return 2;
    }
    const int runs = QByteArray(argv[1]).toInt();
    for (const char* scale : {"1", "2"}) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            QProcess once;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scale));
            once.setProcessEnvironment(environment);
            once.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once")});
            if (!once.waitForFinished(20000) || once.exitCode() != 0) {
                std::fprintf(stderr, "bench_first_win: no win screen at scale %s\n", scale);
                return 1;
            }
            times.push_back(once.readAllStandardOutput().trimmed().toDouble());
        }
        row(QStringLiteral("First win screen painted after the winning click, scale %1, %2 runs").arg(scale).arg(runs),
            describe(spreadOf(times), "ms"), QStringLiteral("—"), QStringLiteral("—"), std::nullopt);
    }
    return 0;
}
