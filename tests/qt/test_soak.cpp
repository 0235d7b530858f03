// A long game, offscreen, driven by a seeded generator: many clicks, deals and wins.
// After every step the board must still be one the rules can reach, the window
// set must be what the player sees, and memory must not creep.

#include <QLabel>
#include <QPointer>

#include <random>

#include "resident_memory.h"
#include "scripted_game.h"

using board::Board;
using board::Colour;
using namespace fixtures;

namespace {

constexpr int kClicks = 100000;
constexpr int kClicksBetweenWins = 100;  // so 1,000 wins
constexpr int kClicksBetweenDeals = 37;
// Every kind of step has happened by then, so later growth is not first-use caching.
constexpr int kWarmUp = 1000;

bool holdsGameColoursOnly(const Board& board)
{
    return std::ranges::all_of(board::kPanels, [&board](board::Panel panel) {
        return board.colour(panel) == Colour::ButtonFace || board.colour(panel) == Colour::Red;
    });
}

QWidgetList visibleWindows()
{
    QWidgetList shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown << window;
    return shown;
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { verifyNoWindowLeft(); }
    void longGameKeepsTheRulesTheWindowsAndTheMemory();
};

void SoakTest::longGameKeepsTheRulesTheWindowsAndTheMemory()
{
    std::mt19937 random(20261212);
    ScriptedGame game(boardFromRows({"R.R..", ".RR.R", "....R", "RR...", "..R.R"}));
    QVERIFY(QTest::qWaitForWindowExposed(&game.mainWindow()));
    // The board the rules say the game should show, kept beside it.
    Board expected = game.form1.board();
    long baselineKiB = 0;
    int wins = 0;

    // A forced win: New Game deals a uniform board, and the next tick must find it.
    const auto forceWin = [&](Colour colour) {
        game.runtime.script(uniformBoard(colour));
        game.action("mnuNew")->trigger();
        const bool shown = game.waitForWinScreen();
        ++wins;
        expected = game.form1.board();
        return shown;
    };

    // Play Again must unload the win screen and leave the main window alone on screen.
    const auto playAgain = [&] {
        QPointer<QWidget> splash = game.splash();
        game.playAgain();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        expected = game.form1.board();
        return splash.isNull() && visibleWindows() == QWidgetList{&game.mainWindow()} && holdsGameColoursOnly(expected);
    };

    for (int click = 1; click <= kClicks; ++click) {
        const board::Panel panel = static_cast<board::Panel>(random() % board::kPanelCount) + 1;
        clickGridAt(game.mainWindow(), game.panel(panel)->geometry().center());
        expected.click(panel);
        if (expected.isAll(Colour::Red) || expected.isAll(Colour::ButtonFace)) {
            // The random clicks solved the board: a real win, and a fresh deal behind it.
            QVERIFY2(game.waitForWinScreen(),
                     qPrintable(QStringLiteral("click %1 solved the board, but no win screen").arg(click)));
            ++wins;
            QVERIFY2(playAgain(), "Play Again after a solved board");
            continue;
        }
        QVERIFY2(game.form1.board() == expected,
                 qPrintable(QStringLiteral("click %1 on Picture%2: %3, expected %4")
                                .arg(click)
                                .arg(panel)
                                .arg(boardText(game.form1.board()), boardText(expected))));

        if (click % kClicksBetweenDeals == 0) {
            game.action("mnuNew")->trigger();
            expected = game.form1.board();
            QVERIFY(holdsGameColoursOnly(expected));
        }

        if (click % kClicksBetweenWins == 0) {
            QVERIFY2(forceWin(click % 200 == 0 ? Colour::Red : Colour::ButtonFace), "no win screen");
            QPointer<QWidget> splash = game.splash();
            if (click % 1000 == kClicksBetweenWins * 5) {
                // A second win while the first win screen is still up reuses it.
                QVERIFY2(forceWin(Colour::Red), "no win screen over an open one");
                QCOMPARE(game.splash(), splash.data());
            }
            QVERIFY2(playAgain(), "Play Again after a forced win");
        }

        if (click == kWarmUp - 300) {
            // A win found while a message box waits for its OK.
            game.runtime.script(uniformBoard(Colour::ButtonFace));
            game.form1.mnuNew_Click();
            bool sawWin = false;
            whenBoxOpens([&](QMessageBox*) { sawWin = game.waitForWinScreen(); });
            game.action("mnuAbout")->trigger();
            QVERIFY2(sawWin, "no win while the About box was open");
            ++wins;
            QVERIFY2(playAgain(), "Play Again after a win behind a message box");
        }

        if (click == kWarmUp)
            baselineKiB = residentKiB();
    }

    const long finalKiB = residentKiB();
    qInfo("%d clicks, %d wins; resident %ld KiB after the first %d clicks, %ld KiB at the end", kClicks, wins,
          baselineKiB, kWarmUp, finalKiB);
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed memory back on purpose, so only a plain build can tell.
    QVERIFY2(finalKiB - baselineKiB <= 1024, "resident memory grew by more than 1 MiB after the warm-up");
#endif
}

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
