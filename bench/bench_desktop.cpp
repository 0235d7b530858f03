// Start-up, idle cost and resident memory of the game against the floor, all
// measured the same way from outside the process, in turn on one X display.
// Usage: bench_desktop GAME FLOOR RUNS IDLE_SECONDS

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <array>
#include <cstdio>
#include <memory>

#include "report.h"
#include "resident_memory.h"
#include "x_desktop.h"

namespace {

// The window title is matched exactly by waitForPaintedWindow to pick this program's window among
// those of its process.
struct Program {
    QString path;
    QStringList arguments;
    QString title;
};

// Nanoseconds on a CPU, user and system, summed over every thread of `pid`.
double cpuNanoseconds(qint64 pid)
{
    // Each thread directory under /proc/PID/task has a schedstat file whose first field is that
    // thread's time on a CPU in nanoseconds.
    double total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + "/schedstat"));
        // A thread that is gone before its file opens adds nothing, and an empty read gives
        // value(0) as an empty string, which converts to 0.
        if (schedstat.open(QIODevice::ReadOnly))
            total += schedstat.readAll().split(' ').value(0).toDouble();
    }
    return total;
}

double residentMiB(qint64 pid)
{
    // Converts residentKiB's figure for the given process from KiB: 20480 KiB gives 20.0 MiB.
    return static_cast<double>(residentKiB(QString::number(pid))) / 1024.0;
}

// One run: the program from its start to its window mapped and painted.
class Run {
public:
    // The whole measurement happens here, blocking for up to 20 s. The clock starts before the
    // process does, so the start-up time includes launching the process.
    Run(XDesktop& desktop, const Program& program) : desktop_(desktop)
    {
        clock_.start();
        process_.start(program.path, program.arguments);
        window_ = waitForPaintedWindow(program.title);
        startupMs_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
    }
    // Kills the program and waits up to 5 s for it, so each Run leaves the display to the next
    // program before that one starts.
    ~Run()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // A window id of 0 means no painted window appeared within the time limit.
    bool shown() const { return window_ != 0; }
    double startupMs() const { return startupMs_; }
    qint64 pid() const { return process_.processId(); }

private:
    // Painted: the client area's centre and corners no longer show the black of an unpainted window.
    WindowId waitForPaintedWindow(const QString& title)
    {
        // The 20 s limit is counted on the clock started in the constructor, so it includes the
        // process launch; the loop polls every 0.5 ms.
        while (clock_.elapsed() < 20000) {
            for (const WindowId window : desktop_.windowsOf(process_.processId())) {
                if (desktop_.title(window) != title)
                    continue;
                const QImage image = desktop_.grab(desktop_.clientRect(window));
                // Insets 4 pixels from every edge. QRect's right and bottom are width − 1 and
                // height − 1, so −5 lands 4 pixels in from the far edges too. A 321 × 300 grab
                // gives inner (4, 4)–(315, 294).
                const QRect inner = image.rect().adjusted(4, 4, -5, -5);
                const std::array points{inner.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(),
                                        inner.bottomRight()};
                // isNull is tested first, so a failed grab is never sampled. Pure black at any of
                // the five points counts as unpainted.
                if (!image.isNull() && std::ranges::none_of(points, [&image](QPoint point) {
                        return image.pixel(point) == qRgb(0, 0, 0);
                    }))
                    return window;
            }
            QThread::usleep(500);
        }
        return 0;
    }

    XDesktop& desktop_;
    QProcess process_;
    QElapsedTimer clock_;
    WindowId window_ = 0;
    double startupMs_ = 0;
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Exit code 2 is for a wrong usage; 1 is for a failed measurement.
    if (argc != 5) {
        std::fputs("usage: bench_desktop GAME FLOOR RUNS IDLE_SECONDS\n", stderr);
        return 2;
    }
    QString error;
    const std::unique_ptr<XDesktop> desktop = XDesktop::open(&error);
    if (!desktop) {
        std::fprintf(stderr, "bench_desktop: %s\n", qPrintable(error));
        return 1;
    }
    const QString floorPath = QString::fromLocal8Bit(argv[2]);
    // Measured in turn: the floor, the floor with a line of text, the game.
    const std::array<Program, 3> programs{
        Program{floorPath, {}, QStringLiteral("Panelflip floor")},
        Program{floorPath, {QStringLiteral("--text")}, QStringLiteral("Panelflip floor")},
        Program{QString::fromLocal8Bit(argv[1]), {}, QStringLiteral(PANELFLIP_TITLE)}};
    // toInt gives 0 for text that is not a number; a run count of 0 skips the loop, and every
    // spread then comes out as zeros.
    const int runs = QByteArray(argv[3]).toInt();
    const int idleSeconds = QByteArray(argv[4]).toInt();

    std::array<std::vector<double>, 3> startup;
    std::array<std::vector<double>, 3> resident;
    std::array<std::vector<double>, 3> idle;
    // The three programs take turns within each run, so slow drift on the machine affects all
    // three alike.
    for (int run = 0; run < runs; ++run) {
        for (std::size_t which = 0; which < programs.size(); ++which) {
            // Destroyed at the end of each pass, which kills the program before the next one
            // starts.
            Run measured(*desktop, programs[which]);
            if (!measured.shown()) {
                std::fprintf(stderr, "bench_desktop: no painted window from %s\n", qPrintable(programs[which].path));
                return 1;
            }
            startup[which].push_back(measured.startupMs());
            QThread::msleep(300);  // let start-up work that follows the first paint finish
            // Read only after the 300 ms pause.
            resident[which].push_back(residentMiB(measured.pid()));
            // Idle CPU is sampled only on the first and last run, since each sample costs
            // idleSeconds per program. Each idle vector therefore holds two values, or one when
            // runs is 1. For example, runs 10 with 5 s idle spends 2 × 3 × 5 = 30 s idling.
            if (run == 0 || run == runs - 1) {
                const double before = cpuNanoseconds(measured.pid());
                QThread::sleep(static_cast<unsigned long>(idleSeconds));
                // A nanosecond difference divided by 1e6 is milliseconds, and dividing again by
                // the seconds gives CPU ms per wall-clock second: 3,000,000 ns over 5 s gives 0.6
                // ms/s.
                idle[which].push_back((cpuNanoseconds(measured.pid()) - before) / 1e6 / idleSeconds);
            }
        }
    }

    // Index 0 is the bare floor, 1 the floor with --text, and 2 the game, in the order of
    // programs.
    const Spread floorStartup = spreadOf(startup[0]);
    const Spread textStartup = spreadOf(startup[1]);
    const Spread gameStartup = spreadOf(startup[2]);
    // Met when the game's median is at most 15% above the floor's: a 100 ms floor allows up to 115
    // ms.
    row(QStringLiteral("Start-up to the first painted window, %1 runs each").arg(runs), describe(gameStartup, "ms"),
        describe(floorStartup, "ms"), QStringLiteral("≤ 1.15 × floor"),
        gameStartup.median <= 1.15 * floorStartup.median);
    row(QStringLiteral("… against the floor with one line of text"), describe(gameStartup, "ms"),
        describe(textStartup, "ms"), QStringLiteral("≤ 1.15 × that floor"),
        gameStartup.median <= 1.15 * textStartup.median);
    const Spread floorIdle = spreadOf(idle[0]);
    const Spread gameIdle = spreadOf(idle[2]);
    // Three decimals, since the target is 1 ms/s and the values sit near or below it.
    row(QStringLiteral("Idle CPU, user + system over %1 s").arg(idleSeconds), describe(gameIdle, "ms/s", 3),
        describe(floorIdle, "ms/s", 3), QStringLiteral("≤ 1 ms/s"), gameIdle.median <= 1.0);
    const Spread floorResident = spreadOf(resident[0]);
    const Spread textResident = spreadOf(resident[1]);
    const Spread gameResident = spreadOf(resident[2]);
    // Met when the game's median is at most 4 MiB above the floor's: a 30.0 MiB floor allows 34.0
    // MiB.
    row(QStringLiteral("Resident memory after start"), describe(gameResident, "MiB"), describe(floorResident, "MiB"),
        QStringLiteral("≤ floor + 4 MiB"), gameResident.median <= floorResident.median + 4.0);
    row(QStringLiteral("… against the floor with one line of text"), describe(gameResident, "MiB"),
        describe(textResident, "MiB"), QStringLiteral("≤ that floor + 4 MiB"),
        gameResident.median <= textResident.median + 4.0);
    return 0;
}
