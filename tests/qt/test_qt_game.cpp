// The game on the Qt back end, offscreen: the main window, its panels, menus and boxes.

#include <QDir>
#include <QMenuBar>
#include <QPalette>
#include <QStatusBar>
#include <QTemporaryDir>

#include "platform/qt/convert.h"
#include "scripted_game.h"

using board::Board;
using board::Colour;
using namespace fixtures;

namespace {

// A fixed five-by-five start shared by most tests, so each expected board can be worked out from
// it with Board's own rules and compared as text.
const Board kMixed = boardFromRows({"R.R..", ".RR.R", "....R", "RR...", "..R.R"});

}  // namespace

// QTest runs these slots as test functions in declaration order, calling cleanup after each one; a
// data function fills the rows that its test of the same name then runs once each.
class QtGameTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void mainWindowIsTheFixedPanelGrid();
    void mainWindowCarriesTheGameIcon();
    void installedIconReplacesTheCompiledOne();
    void panelsPaintRedOrButtonFace();
    void buttonFaceFollowsThePalette();
    void mouseClickTogglesThePanelsSet_data();
    void mouseClickTogglesThePanelsSet();
    void clickOnAnOverlapStripTogglesOneSet();
    void pressOnOnePanelAndReleaseOnAnotherIsNoClick();
    void menuBarShowsFileAndHelp();
    void newGameDealsAgain();
    void helpBoxesAreModalWithOkOnly_data();
    void helpBoxesAreModalWithOkOnly();
};

void QtGameTest::cleanup()
{
    // Runs after every test function, so a window one test leaves open fails that test and is not
    // found by the next.
    verifyNoWindowLeft();
}

void QtGameTest::mainWindowIsTheFixedPanelGrid()
{
    ScriptedGame game(kMixed);
    platform::qt::MainWindow& window = game.mainWindow();
    // Sizes and geometry are only checked once the window is shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.objectName(), QStringLiteral("Form1"));
    QCOMPARE(window.windowTitle(), platform::qt::toQString(windows::kForm1Caption));
    // The grid keeps the exact size of the five panel rows and columns.
    QCOMPARE(window.centralWidget()->size(), QSize(321, 281));
    // QRect::bottom is top plus height minus one, so for a window 300 high the grid must end on
    // row 299: nothing is laid out below it.
    QCOMPARE(window.centralWidget()->geometry().bottom(), window.height() - 1);
    // Equal minimum and maximum sizes leave the window one size only.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.findChild<QStatusBar*>() == nullptr);
}

void QtGameTest::mainWindowCarriesTheGameIcon()
{
    ScriptedGame game(kMixed);
    const QIcon icon = game.mainWindow().windowIcon();
    QVERIFY(!icon.isNull());
    // The board of the icon, its middle panel red with one click's cross.
    const QImage image = icon.pixmap(QSize(32, 32), 1.0).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    const QColor middle = image.pixelColor(16, 16);
    QVERIFY2(middle.red() > 200 && middle.green() < 60, qPrintable(middle.name()));
    // The corner must not be red, so an icon filled red all over cannot pass.
    QVERIFY2(image.pixelColor(0, 0).red() < 100, qPrintable(image.pixelColor(0, 0).name()));
}

void QtGameTest::installedIconReplacesTheCompiledOne()
{
    // The game installed for this user alone, as `cmake --install --prefix ~/.local` does.
    QTemporaryDir dataHome;
    // A 32 by 32 PNG of a plain colour under a temporary data home, in the theme path the game
    // looks in for its icon.
    QVERIFY(QDir(dataHome.path()).mkpath("icons/hicolor/32x32/apps"));
    QImage blue(32, 32, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(dataHome.filePath("icons/hicolor/32x32/apps/org.panelflip.Panelflip.png")));
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());

    ScriptedGame game(kMixed);
    // The old value is put back right after construction, so the tests that follow see the
    // environment they started with.
    qputenv("XDG_DATA_HOME", oldDataHome);
    const QIcon icon = game.mainWindow().windowIcon();
    QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).toImage().pixelColor(16, 16), QColor(Qt::blue));
    // Sizes not installed still come from the icon compiled in.
    QVERIFY(icon.pixmap(QSize(16, 16), 1.0).toImage().pixelColor(8, 8).red() > 200);
}

void QtGameTest::panelsPaintRedOrButtonFace()
{
    ScriptedGame game(kMixed);
    const QColor buttonFace = game.mainWindow().palette().color(QPalette::Button);
    // If the palette's button colour were red, the two colours could not be told apart below.
    QVERIFY(buttonFace != QColor(Qt::red));
    for (const board::Panel panel : board::kPanels) {
        // Red panels paint exactly 255, 0, 0; every other panel paints the palette's button colour
        // as it is at that moment.
        const QColor expected = kMixed.colour(panel) == Colour::Red ? QColor(255, 0, 0) : buttonFace;
        QCOMPARE(paintedColour(game.panel(panel)), expected);
    }
}

// Button face is looked up when painting, so a panel follows a change of scheme.
void QtGameTest::buttonFaceFollowsThePalette()
{
    // A uniform board makes every panel button face, so any one panel shows the new palette
    // colour.
    ScriptedGame game(uniformBoard(Colour::ButtonFace));
    QPalette palette = game.mainWindow().palette();
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    game.mainWindow().setPalette(palette);
    QCOMPARE(paintedColour(game.panel(13)), QColor(1, 2, 3));
}

void QtGameTest::mouseClickTogglesThePanelsSet_data()
{
    QTest::addColumn<int>("panel");
    // Corner, edge and centre panels give toggle sets of different shapes and sizes.
    QTest::newRow("Picture1 corner") << 1;
    QTest::newRow("Picture4 next to the fifth column") << 4;
    QTest::newRow("Picture13 row 4, column 1") << 13;
    QTest::newRow("Picture11 centre") << 11;
    QTest::newRow("Picture22 fifth column") << 22;
}

void QtGameTest::mouseClickTogglesThePanelsSet()
{
    QFETCH(int, panel);
    ScriptedGame game(kMixed);
    QVERIFY(QTest::qWaitForWindowExposed(&game.mainWindow()));
    Board expected = kMixed;
    // The expected board is a copy of the start with Board's own click applied.
    expected.click(panel);

    clickGridAt(game.mainWindow(), game.panel(panel)->geometry().center());
    QCOMPARE(boardText(game.form1.board()), boardText(expected));
    // Only the panels in the clicked panel's set are checked for paint; the full board is compared
    // as text above.
    for (const board::Panel toggled : board::toggleSet(panel)) {
        const QColor painted = paintedColour(game.panel(toggled));
        QCOMPARE(painted == QColor(255, 0, 0), expected.colour(toggled) == Colour::Red);
    }

    // A second click on the same panel toggles the same set back, so the board returns to kMixed.
    clickGridAt(game.mainWindow(), game.panel(panel)->geometry().center());
    QCOMPARE(boardText(game.form1.board()), boardText(kMixed));
}

void QtGameTest::clickOnAnOverlapStripTogglesOneSet()
{
    ScriptedGame game(kMixed);
    QVERIFY(QTest::qWaitForWindowExposed(&game.mainWindow()));
    // x = 64 is both the last column of Picture6 and the first of Picture7.
    clickGridAt(game.mainWindow(), QPoint(64, 80));
    Board by6 = kMixed;
    by6.click(6);
    Board by7 = kMixed;
    by7.click(7);
    const QString result = boardText(game.form1.board());
    // A board with both sets applied, or neither, matches neither text, so the one click toggles
    // exactly one of the two overlapping panels.
    QVERIFY2(result == boardText(by6) || result == boardText(by7), qPrintable(result));
}

void QtGameTest::pressOnOnePanelAndReleaseOnAnotherIsNoClick()
{
    ScriptedGame game(kMixed);
    QVERIFY(QTest::qWaitForWindowExposed(&game.mainWindow()));
    QWindow* window = game.mainWindow().windowHandle();
    // A point 30 pixels into Picture1, mapped into main-window coordinates because the events go
    // to the window's QWindow.
    const QPoint onPicture1 = game.panel(1)->mapTo(&game.mainWindow(), QPoint(30, 30));
    QTest::mousePress(window, Qt::LeftButton, {}, onPicture1);
    // The release lands 130 pixels to the right, over another panel; the board must stay as it
    // started.
    QTest::mouseRelease(window, Qt::LeftButton, {}, onPicture1 + QPoint(130, 0));
    QCOMPARE(boardText(game.form1.board()), boardText(kMixed));
}

void QtGameTest::menuBarShowsFileAndHelp()
{
    ScriptedGame game(kMixed);
    QStringList shown;
    for (QAction* menuAction : game.mainWindow().menuBar()->actions()) {
        QStringList items;
        for (QAction* item : menuAction->menu()->actions()) {
            // No item has a keyboard shortcut or a check mark.
            QVERIFY2(item->shortcut().isEmpty() && !item->isCheckable(), qPrintable(item->objectName()));
            // Separators are written as a dash so their place in the menu is part of the
            // comparison.
            items << item->objectName() + "=" + (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        shown << menuAction->menu()->objectName() + "=" + menuAction->text() + ": " + items.join(", ");
    }
    QCOMPARE(shown, QStringList({"mnuFile=File: mnuNew=New Game, mnuDash=-, mnuQuit=Quit",
                                 "mnuHelp=Help: mnuInstr=Instructions, mnuDash2=-, mnuAbout=About"}));
}

void QtGameTest::newGameDealsAgain()
{
    ScriptedGame game(kMixed);
    const Board next = boardFromRows({"RRRRR", "R...R", "R...R", "R...R", "RRRRR"});
    // The next deal is scripted before New Game is triggered, so the deal is known in advance.
    game.runtime.script(next);
    game.action("mnuNew")->trigger();
    QCOMPARE(boardText(game.form1.board()), boardText(next));
    // Picture1 lies on the red border of next and Picture11 in its middle, so the paint follows
    // the new deal and not the old board.
    QCOMPARE(paintedColour(game.panel(1)), QColor(255, 0, 0));
    QVERIFY(paintedColour(game.panel(11)) != QColor(255, 0, 0));
}

void QtGameTest::helpBoxesAreModalWithOkOnly_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The text must match exactly, including the leading space on the second line and the blank
    // line between the sentences.
    QTest::newRow("instructions") << "mnuInstr"
                                  << "Instructions"
                                  << "The objective of the game is to turn all the panels to either the\n"
                                     " 'on' or 'off' position.\n\n"
                                     "When you click on a panel, that panel and all panels\n"
                                     "surrounding it change their state.";
    // The About text is read from the same constant the game uses, with its carriage returns
    // turned into the line feeds the box shows.
    QTest::newRow("about") << "mnuAbout"
                           << "About" << QString::fromUtf8(windows::kAboutText.data()).replace('\r', '\n');
}

void QtGameTest::helpBoxesAreModalWithOkOnly()
{
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QString, text);
    ScriptedGame game(kMixed);
    bool checked = false;
    // The checks run while the box is open; checked proves afterwards that a box opened at all.
    whenBoxOpens([&](QMessageBox* box) {
        QCOMPARE(box->windowTitle(), title);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QVERIFY(box->isModal());
        checked = true;
    });
    game.action(item.toLatin1().constData())->trigger();
    QVERIFY(checked);
    // Closing the box leaves the main window shown.
    QVERIFY(game.mainWindow().isVisible());
}

QTEST_MAIN(QtGameTest)
#include "test_qt_game.moc"
