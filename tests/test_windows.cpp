// The two windows' handlers, against a recording platform.

#include <QTest>

#include "board_text.h"
#include "fake_runtime.h"
#include "windows/form1.h"
#include "windows/form1_menus.h"
#include "windows/frm_splash.h"

using board::Board;
using board::Colour;
using namespace testing;

// Registers Board with Qt's meta-type system so it can be a QTest data column, as the _data slots
// below use it.
Q_DECLARE_METATYPE(Board)

namespace {

// A Form1 whose board is `board`, dealt through the real deal, with the log cleared.
void deal(windows::Form1& form1, FakeRuntime& runtime, const Board& board)
{
    // mnuNew_Click consumes these draws, one per panel, and turns them into `board`.
    runtime.script(drawsFor(board));
    form1.mnuNew_Click();
    runtime.forget();
}

}  // namespace

class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    void loadSeedsFromTheTimeOfDayThenDeals();
    void twoDealsContinueOneSequence();
    void newGameReplacesAllColours();
    void panelClickTogglesAndRepaintsItsSet();
    void menuBarHasTheFileAndHelpItemsInOrder();
    void menuItemsRunTheirHandlers();
    void instructionsBoxShowsTheExactText();
    void aboutBoxEndsWithACarriageReturn();
    void quitEndsTheProgram();
    void tickWithoutWinDisablesTheTimerAndDoesNothingElse_data();
    void tickWithoutWinDisablesTheTimerAndDoesNothingElse();
    void tickOnAUniformBoardRunsTheWinSequence_data();
    void tickOnAUniformBoardRunsTheWinSequence();
    void oneTickWinsTwiceWhenTheNewDealIsAllRed();
    void dealThatComesOutSolvedWinsWithoutAClick();
    void playAgainDisablesUnloadsAndFocusesTheMainWindow();
    void quitOnTheWinScreenEndsTheProgram();
};

void WindowsTest::loadSeedsFromTheTimeOfDayThenDeals()
{
    FakeRuntime runtime;
    windows::Form1 form1(runtime);
    const Board board = boardFromRows({"R....", ".R...", "..R..", "...R.", "....R"});
    runtime.script(drawsFor(board));
    form1.Form_Load();
    // The seed passed to randomize is the value timeOfDay returned. Consecutive draws are logged
    // as one counted entry: 25 for one deal.
    QCOMPARE(runtime.calls, QStringList({"timeOfDay", "randomize 45296.5", "rnd x25"}));
    QCOMPARE(rowsOf(form1.board()), rowsOf(board));
    // `repainted` is a set of panel numbers, so a size of 25 means every panel was repainted, each
    // counted once.
    QCOMPARE(runtime.repainted.size(), std::size_t{25});
    // A deal leaves the timer enabled, so the next tick can check the fresh board for a win.
    QVERIFY(runtime.timerEnabled);
}

void WindowsTest::twoDealsContinueOneSequence()
{
    FakeRuntime runtime;
    windows::Form1 form1(runtime);
    const Board first = boardFromRows({"RRRRR", ".....", ".....", ".....", "....."});
    const Board second = boardFromRows({".....", ".....", ".....", ".....", "RRRRR"});
    runtime.script(drawsFor(first));
    runtime.script(drawsFor(second));
    form1.Form_Load();
    QCOMPARE(rowsOf(form1.board()), rowsOf(first));
    form1.mnuNew_Click();
    QCOMPARE(rowsOf(form1.board()), rowsOf(second));
    // Seeded once, at load: the second deal goes on drawing from the same sequence.
    QCOMPARE(runtime.calls, QStringList({"timeOfDay", "randomize 45296.5", "rnd x50"}));
}

void WindowsTest::newGameReplacesAllColours()
{
    FakeRuntime runtime;
    windows::Form1 form1(runtime);
    deal(form1, runtime, boardFromRows({"RR...", "RR...", "RR...", "RR...", "RR..."}));
    const Board next = boardFromRows({"..RRR", "..RRR", "..RRR", "..RRR", "..RRR"});
    runtime.script(drawsFor(next));
    form1.mnuNew_Click();
    QCOMPARE(rowsOf(form1.board()), rowsOf(next));
    QCOMPARE(runtime.repainted.size(), std::size_t{25});
}

void WindowsTest::panelClickTogglesAndRepaintsItsSet()
{
    FakeRuntime runtime;
    windows::Form1 form1(runtime);
    deal(form1, runtime, uniformBoard(Colour::Red));
    // The timer is switched off first, so the check after the click shows that the click itself
    // enabled it again.
    runtime.timerEnabled = false;
    form1.Picture_Click(8);
    // Clicking panel 8 greys a cross centred on row 2, column 4, and the repainted set names those
    // five cells as panels 4, 7, 8, 12 and 22.
    QCOMPARE(rowsOf(form1.board()), QStringLiteral("RRR.R/RR.../RRR.R/RRRRR/RRRRR"));
    QCOMPARE(runtime.repainted, (std::set<board::Panel>{4, 7, 8, 12, 22}));
    QVERIFY2(runtime.timerEnabled, "a changed board must be polled");
    // The click neither draws, shows nor ends anything; repaints and the timer flag are kept apart
    // from the call log.
    QVERIFY(runtime.calls.isEmpty());
}

void WindowsTest::menuBarHasTheFileAndHelpItemsInOrder()
{
    // A string_view need not end in a null character, so its length is passed explicitly.
    const auto text = [](std::string_view view) { return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size())); };
    QStringList bar;
    for (const windows::Menu& menu : windows::kForm1MenuBar) {
        QStringList items;
        for (const windows::MenuItem& item : menu.items)
            items << text(item.name) + "=" + text(item.caption);
        bar << text(menu.name) + "=" + text(menu.caption) + ": " + items.join(", ");
    }
    QCOMPARE(bar, QStringList({"mnuFile=File: mnuNew=New Game, mnuDash=-, mnuQuit=Quit",
                               "mnuHelp=Help: mnuInstr=Instructions, mnuDash2=-, mnuAbout=About"}));
}

void WindowsTest::menuItemsRunTheirHandlers()
{
    FakeRuntime runtime;
    windows::Form1 form1(runtime);
    QStringList effects;
    for (const windows::Menu& menu : windows::kForm1MenuBar) {
        for (const windows::MenuItem& item : menu.items) {
            // The table marks a separator by a null handler, and any item with a handler must not
            // be a separator.
            QCOMPARE(item.click == nullptr, item.isSeparator());
            if (item.isSeparator())
                continue;
            // Each item gets 25 draws in case it deals, as New Game does. The log is then cleared,
            // so its first entry belongs to this item.
            runtime.script(std::vector<float>(25, 0.75f));
            runtime.forget();
            (form1.*item.click)();
            // Only the part before the first colon is kept. This strips a message box's body and
            // leaves, for example, "messageBox About".
            effects << runtime.calls.first().section(':', 0, 0);
            // Draws left unused by items that do not deal are discarded, so they cannot pile up
            // ahead of the next item's draws.
            runtime.draws.clear();
        }
    }
    QCOMPARE(effects, QStringList({"rnd x25", "endProgram", "messageBox Instructions", "messageBox About"}));
}

void WindowsTest::instructionsBoxShowsTheExactText()
{
    FakeRuntime runtime;
    windows::Form1 form1(runtime);
    form1.mnuInstr_Click();
    // The lines are broken by bare carriage returns, and two in a row make the empty line.
    QCOMPARE(runtime.calls,
             QStringList({"messageBox Instructions: "
                          "The objective of the game is to turn all the panels to either the\r"
                          " 'on' or 'off' position.\r\r"
                          "When you click on a panel, that panel and all panels\r"
                          "surrounding it change their state."}));
}

void WindowsTest::aboutBoxEndsWithACarriageReturn()
{
    FakeRuntime runtime;
    windows::Form1 form1(runtime);
    form1.mnuAbout_Click();
    QCOMPARE(runtime.calls.size(), 1);
    const QString call = runtime.calls.first();
    QVERIFY2(call.startsWith("messageBox About: Panelflip v1.2\r"), qPrintable(call));
    QVERIFY(call.endsWith('\r'));
    // There are three carriage returns and no line feed: one after the first line, one at the very
    // end, and the third somewhere between.
    QCOMPARE(call.count('\r'), 3);
    QVERIFY(!call.contains('\n'));
}

void WindowsTest::quitEndsTheProgram()
{
    FakeRuntime runtime;
    windows::Form1 form1(runtime);
    form1.mnuQuit_Click();
    QCOMPARE(runtime.calls, QStringList({"endProgram"}));
}

void WindowsTest::tickWithoutWinDisablesTheTimerAndDoesNothingElse_data()
{
    QTest::addColumn<Board>("board");
    QTest::newRow("mixed") << boardFromRows({"R.R.R", ".R.R.", "R.R.R", ".R.R.", "R.R.R"});
    // This row and the next each differ from a uniform board by a single panel, the last and the
    // fifth respectively, so neither uniform check may accept them.
    QTest::newRow("24 grey and Picture25 red") << boardFromRows({".....", ".....", ".....", ".....", "....R"});
    QTest::newRow("24 red and Picture5 grey") << boardFromRows({"RRRRR", ".RRRR", "RRRRR", "RRRRR", "RRRRR"});
}

void WindowsTest::tickWithoutWinDisablesTheTimerAndDoesNothingElse()
{
    QFETCH(Board, board);
    FakeRuntime runtime;
    windows::Form1 form1(runtime);
    deal(form1, runtime, board);
    form1.Timer1_Timer();
    QVERIFY(runtime.calls.isEmpty());
    // A tick that finds no win turns the timer off; a click, as tested above, turns it back on.
    QVERIFY2(!runtime.timerEnabled, "an unchanged board needs no further ticks");
    QCOMPARE(rowsOf(form1.board()), rowsOf(board));
}

void WindowsTest::tickOnAUniformBoardRunsTheWinSequence_data()
{
    QTest::addColumn<Board>("solved");
    QTest::newRow("all button face, found by the first check") << uniformBoard(Colour::ButtonFace);
    QTest::newRow("all red, found by the second check") << uniformBoard(Colour::Red);
}

void WindowsTest::tickOnAUniformBoardRunsTheWinSequence()
{
    QFETCH(Board, solved);
    FakeRuntime runtime;
    windows::Form1 form1(runtime);
    deal(form1, runtime, solved);
    const Board next = boardFromRows({"R....", ".....", ".....", ".....", "....."});
    runtime.script(drawsFor(next));
    // In this one tick, the win sequence loads the splash, reads Form1's frame, sets the splash's
    // frame, enables and shows it, then deals again with 25 fresh draws.
    form1.Timer1_Timer();
    QCOMPARE(runtime.calls, QStringList({"load frmSplash", "frame Form1", "setFrame frmSplash 1500,3000 4905x5160",
                                         "setEnabled frmSplash true", "show frmSplash", "rnd x25"}));
    QCOMPARE(rowsOf(form1.board()), rowsOf(next));
    // The redeal re-enables the timer, so the next board is also checked.
    QVERIFY2(runtime.timerEnabled, "the fresh deal must be polled too");
}

void WindowsTest::oneTickWinsTwiceWhenTheNewDealIsAllRed()
{
    FakeRuntime runtime;
    windows::Form1 form1(runtime);
    deal(form1, runtime, uniformBoard(Colour::ButtonFace));
    const Board last = boardFromRows({".....", ".R...", ".....", ".....", "....."});
    runtime.script(drawsFor(uniformBoard(Colour::Red)));
    runtime.script(drawsFor(last));
    // The first check finds the button-face board and redeals all red. The second check in the
    // same tick then finds red and redeals `last`, so the win sequence appears twice and the board
    // ends as `last`.
    form1.Timer1_Timer();
    const QStringList winSequence{"load frmSplash", "frame Form1", "setFrame frmSplash 1500,3000 4905x5160",
                                  "setEnabled frmSplash true", "show frmSplash", "rnd x25"};
    QCOMPARE(runtime.calls, winSequence + winSequence);
    QCOMPARE(rowsOf(form1.board()), rowsOf(last));
}

void WindowsTest::dealThatComesOutSolvedWinsWithoutAClick()
{
    FakeRuntime runtime;
    windows::Form1 form1(runtime);
    runtime.script(drawsFor(uniformBoard(Colour::Red)));
    // The deal at load comes out all red, which is already a win.
    form1.Form_Load();
    runtime.forget();
    QVERIFY(runtime.timerEnabled);
    runtime.script(drawsFor(boardFromRows({"R....", ".....", ".....", ".....", "....."})));
    // The first tick after load finds that win without any click; the draws scripted just above
    // feed the redeal.
    form1.Timer1_Timer();
    QVERIFY(runtime.calls.contains("show frmSplash"));
}

void WindowsTest::playAgainDisablesUnloadsAndFocusesTheMainWindow()
{
    FakeRuntime runtime;
    windows::FrmSplash frmSplash(runtime);
    frmSplash.Command1_Click();
    // The order is disable, unload, then focus the main window.
    QCOMPARE(runtime.calls, QStringList({"setEnabled frmSplash false", "unload frmSplash", "setFocus Form1"}));
}

void WindowsTest::quitOnTheWinScreenEndsTheProgram()
{
    FakeRuntime runtime;
    windows::FrmSplash frmSplash(runtime);
    frmSplash.Command2_Click();
    QCOMPARE(runtime.calls, QStringList({"endProgram"}));
}

QTEST_APPLESS_MAIN(WindowsTest)
#include "test_windows.moc"
