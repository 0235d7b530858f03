// Keyboard play and assistive technology on the Qt back end, offscreen.

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

#include "platform/qt/convert.h"
#include "scripted_game.h"
#include "windows/contrast.h"
#include "windows/grid_line.h"

using board::Board;
using board::Colour;
using namespace fixtures;

namespace {

// The shared starting board; tests derive expected states by clicking a copy of it, so its pattern
// matters only through those copies.
const Board kMixed = boardFromRows({"R.R..", ".RR.R", "....R", "RR...", "..R.R"});

// Key presses as the window system delivers them: to the window, where Qt routes
// them to the focus widget.
void press(QWidget& window, const QList<Qt::Key>& keys)
{
    // Sends to the window handle rather than a widget, so Qt's own routing to the focus widget is
    // what the tests exercise.
    for (const Qt::Key key : keys)
        QTest::keyClick(window.windowHandle(), key);
}

QAccessibleInterface* gridInterface(ScriptedGame& game)
{
    // The grid is the main window's central widget, so its accessible interface is the table the
    // tests query.
    return QAccessible::queryAccessibleInterface(game.mainWindow().centralWidget());
}

// Row 2, in the middle column, falls in the two highlight rows (insets 1 and 2) that
// focusRingShowsOnlyAfterAKey checks.
QColor ringPixel(QWidget* panel)
{
    // Just inside the one-pixel outline.
    return panel->grab().toImage().pixelColor(panel->width() / 2, 2);
}

}  // namespace

class QtAccessTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void arrowsMoveTheFocusInScreenOrder_data();
    void arrowsMoveTheFocusInScreenOrder();
    void spaceAndReturnClickAsTheMouseDoes_data();
    void spaceAndReturnClickAsTheMouseDoes();
    void focusRingShowsOnlyAfterAKey();
    void gridLinesStandOutInEveryPalette_data();
    void gridLinesStandOutInEveryPalette();
    void panelsAreCheckBoxesInATableInScreenOrder();
    void altOrF10TakesTheMenuBar();
    void toggleActionClicksLikeTheMouse();
    void keyboardWinShowsAnAlertWithPlayAgainFocused();
};

void QtAccessTest::cleanup()
{
    // Runs after every test function, so each test must close what it opened.
    verifyNoWindowLeft();
}

// Each row gives keys pressed from the starting focus at row 1, column 1, and the row and column
// that should hold the focus afterwards.
void QtAccessTest::arrowsMoveTheFocusInScreenOrder_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("none") << QList<Qt::Key>{} << 1 << 1;
    QTest::newRow("stops at the top left") << QList<Qt::Key>{Qt::Key_Up, Qt::Key_Left} << 1 << 1;
    // Five Rights from column 1 stop at column 5, and Down then takes the focus to row 2, column
    // 5.
    QTest::newRow("into the fifth column")
        << QList<Qt::Key>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down} << 2
        << 5;
    // Down reaches row 2, column 1; Tab and Backtab must leave the focus there.
    QTest::newRow("Tab stays in the grid") << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Tab, Qt::Key_Backtab} << 2 << 1;
}

void QtAccessTest::arrowsMoveTheFocusInScreenOrder()
{
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(int, row);
    QFETCH(int, column);
    ScriptedGame game(kMixed);
    QVERIFY(QTest::qWaitForWindowActive(&game.mainWindow()));
    press(game.mainWindow(), keys);
    const board::Panel expected = board::panelAt({row, column});
    QCOMPARE(QApplication::focusWidget(), game.panel(expected));
    // Moving the focus must never click a panel.
    QCOMPARE(boardText(game.form1.board()), boardText(kMixed));
    QAccessibleInterface* grid = gridInterface(game);
    // Row-major index of the cell; row 2, column 5 gives (2-1)*5+5-1 = 9.
    const int index = (row - 1) * 5 + column - 1;
    QVERIFY(grid->child(index)->state().focused);
    QCOMPARE(grid->focusChild(), grid->child(index));
}

void QtAccessTest::spaceAndReturnClickAsTheMouseDoes_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
}

void QtAccessTest::spaceAndReturnClickAsTheMouseDoes()
{
    QFETCH(Qt::Key, key);
    ScriptedGame game(kMixed);
    QVERIFY(QTest::qWaitForWindowActive(&game.mainWindow()));
    // Down, Down, Right from row 1, column 1 reaches row 3, column 2, where the key under test
    // clicks.
    press(game.mainWindow(), {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, key});
    Board expected = kMixed;
    expected.click(board::panelAt({3, 2}));
    QCOMPARE(boardText(game.form1.board()), boardText(expected));
    // Only the panels the click toggles are checked on screen; the board comparison above covers
    // the rest.
    for (const board::Panel toggled : board::toggleSet(board::panelAt({3, 2})))
        QCOMPARE(paintedColour(game.panel(toggled)) == QColor(Qt::red), expected.colour(toggled) == Colour::Red);
    // With a modifier the key is not the grid's.
    press(game.mainWindow(), {});
    // Ctrl held with the same key must leave the board unchanged.
    QTest::keyClick(game.mainWindow().windowHandle(), key, Qt::ControlModifier);
    QCOMPARE(boardText(game.form1.board()), boardText(expected));
}

void QtAccessTest::focusRingShowsOnlyAfterAKey()
{
    ScriptedGame game(kMixed);
    QVERIFY(QTest::qWaitForWindowActive(&game.mainWindow()));
    const QColor highlight = game.mainWindow().palette().color(QPalette::Highlight);
    QWidget* first = game.panel(1);
    QVERIFY(first->hasFocus());
    QVERIFY2(ringPixel(first) != highlight, "a mouse player sees no ring");
    // A mouse click on panel 11 must not bring a focus ring onto panel 1.
    clickGridAt(game.mainWindow(), game.panel(11)->geometry().center());
    QVERIFY2(ringPixel(first) != highlight, "nor after a click");

    // Two bands of two pixels: the highlight, then black or white as it stands out
    // from the button face, so that a red panel's ring shows too.
    press(game.mainWindow(), {Qt::Key_Tab});
    const QImage ring = first->grab().toImage();
    // A red panel's fill is known; otherwise the fill is sampled well inside the panel at (30,
    // 30).
    const QColor fill = kMixed.colour(1) == Colour::Red ? QColor(Qt::red) : QColor(ring.pixelColor(30, 30));
    // The second band's colour is whichever of black or white starkestAgainst picks for the
    // palette's button face.
    const QColor stark = platform::qt::toQColor(
        windows::starkestAgainst(platform::qt::toRgb(game.mainWindow().palette().color(QPalette::Button))));
    // Rows 1 and 2 from the top are highlight, rows 3 and 4 the stark colour, and row 5 is already
    // the panel's fill.
    for (const int inset : {1, 2})
        QCOMPARE(ring.pixelColor(first->width() / 2, inset), highlight);
    for (const int inset : {3, 4})
        QCOMPARE(ring.pixelColor(first->width() / 2, inset), stark);
    QCOMPARE(ring.pixelColor(first->width() / 2, 5), fill);

    // Right moves the cursor to panel 2, and the ring must move with it.
    press(game.mainWindow(), {Qt::Key_Right});
    QVERIFY2(ringPixel(first) != highlight, "the ring follows the cursor");
    QCOMPARE(ringPixel(game.panel(2)), highlight);

    // Another window takes the focus: no ring while the grid lacks it.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // With another window active the grid has no focus, so even the cursor's panel shows no ring.
    QVERIFY(ringPixel(game.panel(2)) != highlight);
}

void QtAccessTest::gridLinesStandOutInEveryPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    // The factory returns an owned style; the unique_ptr frees it once its standard palette is
    // copied.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QTest::newRow("Fusion light") << fusion->standardPalette();
    // Built from a button colour and a window colour; the other roles are derived, then the text
    // and dark roles are set explicitly.
    QPalette dark(QColor(53, 53, 53), QColor(42, 42, 42));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Dark, QColor(35, 35, 35));
    QTest::newRow("dark") << dark;
    QPalette contrast{QColor(Qt::black), QColor(Qt::black)};
    contrast.setColor(QPalette::ButtonText, Qt::white);
    contrast.setColor(QPalette::Dark, QColor(128, 128, 128));
    contrast.setColor(QPalette::Highlight, QColor(26, 235, 255));
    QTest::newRow("high contrast") << contrast;
}

void QtAccessTest::gridLinesStandOutInEveryPalette()
{
    QFETCH(QPalette, palette);
    ScriptedGame game(kMixed);
    game.mainWindow().setPalette(palette);
    const QColor face = palette.color(QPalette::Button);
    // Each panel's expected fill comes from kMixed, so both a red panel and a face-coloured one
    // are covered when the two differ.
    for (const board::Panel panel : {1, 2}) {
        const QImage image = game.panel(panel)->grab().toImage();
        const QColor fill = image.pixelColor(image.width() / 2, image.height() / 2);
        QCOMPARE(fill, kMixed.colour(panel) == Colour::Red ? QColor(Qt::red) : face);
        // The top row of the panel image is taken as the grid line.
        const QColor line = image.pixelColor(image.width() / 2, 0);
        const double againstFace = windows::contrastRatio(platform::qt::toRgb(line), platform::qt::toRgb(face));
        const double againstRed = windows::contrastRatio(platform::qt::toRgb(line), {255, 0, 0});
        qInfo("%s: line %s, %.2f:1 against the button face %s, %.2f:1 against red", QTest::currentDataTag(),
              qPrintable(line.name()), againstFace, qPrintable(face.name()), againstRed);
        // The line must reach kGridLineContrast against both the button face and red, so it
        // separates panels of either colour.
        QVERIFY2(againstFace >= windows::kGridLineContrast, qPrintable(line.name()));
        QVERIFY2(againstRed >= windows::kGridLineContrast, qPrintable(line.name()));
    }
}

void QtAccessTest::panelsAreCheckBoxesInATableInScreenOrder()
{
    ScriptedGame game(kMixed);
    QVERIFY(QTest::qWaitForWindowActive(&game.mainWindow()));
    QAccessibleInterface* grid = gridInterface(game);
    QVERIFY(grid);
    QCOMPARE(grid->role(), QAccessible::Table);
    QAccessibleTableInterface* table = grid->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->columnCount(), 5);
    QCOMPARE(grid->childCount(), 25);
    // Row-major: index 7 is row 2, column 3, matching the cell used in
    // toggleActionClicksLikeTheMouse.
    for (int index = 0; index < 25; ++index) {
        const int row = index / 5 + 1;
        const int column = index % 5 + 1;
        QAccessibleInterface* cell = grid->child(index);
        QCOMPARE(cell->object(), game.panel(board::panelAt({row, column})));
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Row %1, column %2").arg(row).arg(column));
        QCOMPARE(cell->role(), QAccessible::CheckBox);
        QCOMPARE(bool(cell->state().checked), kMixed.colour(board::panelAt({row, column})) == Colour::Red);
        QVERIFY(cell->state().focusable);
        // Only the first cell has the focus at start.
        QCOMPARE(bool(cell->state().focused), index == 0);
        QCOMPARE(grid->indexOfChild(cell), index);
        QCOMPARE(cell->parent(), grid);
        // Table coordinates are zero-based while board rows and columns start at 1.
        QCOMPARE(table->cellAt(row - 1, column - 1), cell);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QVERIFY(place);
        QCOMPARE(place->rowIndex(), row - 1);
        QCOMPARE(place->columnIndex(), column - 1);
        QCOMPARE(place->table(), grid);
    }
    QCOMPARE(grid->focusChild(), grid->child(0));
}

// The events that tell a screen reader of a change need the desktop's accessibility
// bus, which the offscreen platform lacks: the end-to-end test over that bus hears them.
void QtAccessTest::toggleActionClicksLikeTheMouse()
{
    ScriptedGame game(kMixed);
    QVERIFY(QTest::qWaitForWindowExposed(&game.mainWindow()));
    QAccessibleInterface* cell = gridInterface(game)->child(7);  // row 2, column 3
    QAccessibleActionInterface* actions = cell->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // Compared to its own earlier state, so the test holds whichever colour the cell starts with.
    const bool wasChecked = cell->state().checked;
    actions->doAction(QAccessibleActionInterface::toggleAction());
    Board expected = kMixed;
    expected.click(board::panelAt({2, 3}));
    QCOMPARE(boardText(game.form1.board()), boardText(expected));
    QCOMPARE(bool(cell->state().checked), !wasChecked);
}

void QtAccessTest::keyboardWinShowsAnAlertWithPlayAgainFocused()
{
    ScriptedGame game(kOneClickFromRed);
    // Queues kNext as the runtime's draws; the last check expects the board after Play Again to
    // match kNext.
    game.runtime.script(kNext);
    QVERIFY(QTest::qWaitForWindowActive(&game.mainWindow()));
    // Down, Right, Right reaches row 2, column 3, and Space clicks there, which must win from
    // kOneClickFromRed.
    press(game.mainWindow(), {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});
    QVERIFY(game.waitForWinScreen());
    QAccessibleInterface* splash = QAccessible::queryAccessibleInterface(game.splash());
    QCOMPARE(splash->role(), QAccessible::AlertMessage);
    QCOMPARE(splash->text(QAccessible::Name), QStringLiteral("A winner is you!"));
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(game.splash()->findChild<QWidget*>("Image1"));
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("A solved board in a burst of light"));

    // Play Again has the focus, and shows it.
    auto* playAgain = game.splash()->findChild<QPushButton*>("Command1");
    // Polled because the splash is shown first and takes the focus afterwards.
    QVERIFY(QTest::qWaitFor([playAgain] { return playAgain->hasFocus(); }));
    const QImage focused = playAgain->grab().toImage();
    // Moving the focus away and comparing grabs shows that Play Again is drawn differently when
    // focused.
    game.splash()->findChild<QPushButton*>("Command2")->setFocus();
    QVERIFY2(playAgain->grab().toImage() != focused, "no focus ring drawn on Play Again");
    // Gives the focus back, so the Space below presses Play Again.
    playAgain->setFocus();

    // Space presses it; the grid has the focus again, on the panel the cursor left.
    QTest::keyClick(game.splash()->windowHandle(), Qt::Key_Space);
    QVERIFY(QTest::qWaitFor([&game] { return !game.winScreenShown(); }));
    QVERIFY(QTest::qWaitForWindowActive(&game.mainWindow()));
    // The cursor was left on row 2, column 3 by the keys that won.
    QCOMPARE(QApplication::focusWidget(), game.panel(board::panelAt({2, 3})));
    QCOMPARE(boardText(game.form1.board()), boardText(kNext));
}

// Without a mouse, New Game is reached through the menu bar: Alt alone takes it
// and Down opens File on New Game; F10 opens File at once. Escape closes the menu
// and then gives the keyboard back to the grid.
void QtAccessTest::altOrF10TakesTheMenuBar()
{
    // Each key gets a fresh game, so the second pass does not start from the first pass's menu
    // state.
    for (const Qt::Key key : {Qt::Key_Alt, Qt::Key_F10}) {
        const bool alt = key == Qt::Key_Alt;
        ScriptedGame game(kMixed);
        QVERIFY(QTest::qWaitForWindowActive(&game.mainWindow()));
        QMenuBar* bar = game.mainWindow().menuBar();
        // Alt is pressed with its modifier and released without it, a lone tap; F10 carries no
        // modifier.
        QTest::keyPress(game.mainWindow().windowHandle(), key, alt ? Qt::AltModifier : Qt::NoModifier);
        QTest::keyRelease(game.mainWindow().windowHandle(), key, Qt::NoModifier);
        QVERIFY(bar->activeAction());
        QCOMPARE(bar->activeAction()->text(), QStringLiteral("File"));
        QMenu* file = bar->activeAction()->menu();
        // Alt only selects File in the bar, while F10 also opens its menu.
        QCOMPARE(file->isVisible(), !alt);
        // Keys go to the open menu, else to the menu bar.
        QTest::keyClick(alt ? QApplication::focusWidget() : file, Qt::Key_Down);
        QVERIFY(QTest::qWaitForWindowExposed(file));
        QVERIFY(file->activeAction());
        QCOMPARE(file->activeAction()->text(), QStringLiteral("New Game"));
        QTest::keyClick(file, Qt::Key_Escape);
        QTRY_VERIFY(!file->isVisible());
        // The first Escape closed the menu; this second one leaves the menu bar, and the focus
        // must return to the cursor's panel.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!bar->activeAction());
        QCOMPARE(QApplication::focusWidget(), game.panel(game.form1.cursor().panel()));
    }
}

// Creates the application object and runs every private slot of QtAccessTest, calling cleanup
// after each one.
QTEST_MAIN(QtAccessTest)
#include "test_qt_access.moc"
