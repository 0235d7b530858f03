// Winning on the Qt back end, offscreen: the poll, the win screen, Play Again and Quit.

#include <QLabel>
#include <QRegularExpression>

#include "scripted_game.h"

using namespace fixtures;

namespace {

// Plays the winning click on a game started on kOneClickFromRed; kNext is dealt behind the win.
QWidget* win(ScriptedGame& game)
{
    game.runtime.script(kNext);
    clickGridAt(game.mainWindow(), game.panel(7)->geometry().center());
    if (!game.waitForWinScreen())
        return nullptr;
    return game.splash();
}

}  // namespace

class QtWinTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { verifyNoWindowLeft(); }

    void winScreenShowsPictureWordsAndButtons();
    void unsolvedBoardStopsThePoll();
    void pictureThatWillNotDecodeLeavesWordsAndButtons();
};

void QtWinTest::winScreenShowsPictureWordsAndButtons()
{
    ScriptedGame game(kOneClickFromRed);
    QWidget* splash = win(game);
    QVERIFY(splash);
    QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash->windowTitle(), QString());

    auto* image = splash->findChild<QLabel*>("Image1");
    QVERIFY(image);
    QCOMPARE(image->geometry(), QRect(0, 0, 336, 264));
    // The 1024 x 768 picture, stretched to the label when it is decoded.
    QCOMPARE(QImage::fromData(platform::qt::QtRuntime::compiledSplashPicture()).size(), QSize(1024, 768));
    QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), QSize(336, 264));
    QVERIFY2(image->geometry().right() >= splash->width(), "the picture is clipped on the right");

    auto* label = splash->findChild<QLabel*>("Label1");
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("A winner is you!"));
    QCOMPARE(label->geometry(), QRect(0, 272, 321, 17));
    QVERIFY(label->alignment().testFlag(Qt::AlignHCenter));

    auto* playAgain = splash->findChild<QPushButton*>("Command1");
    auto* quit = splash->findChild<QPushButton*>("Command2");
    QVERIFY(playAgain && quit);
    QCOMPARE(playAgain->text(), QStringLiteral("Play Again"));
    QCOMPARE(playAgain->geometry(), QRect(0, 296, 81, 17));
    QCOMPARE(quit->text(), QStringLiteral("Quit"));
    QCOMPARE(quit->geometry(), QRect(240, 296, 81, 17));
    for (QPushButton* button : {playAgain, quit})
        QVERIFY(!button->isDefault() && !button->autoDefault());
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QCOMPARE(playAgain->nextInFocusChain(), quit);
}

void QtWinTest::unsolvedBoardStopsThePoll()
{
    ScriptedGame game(kNext);
    QTest::qWait(20);
    QVERIFY(!game.splash());
    auto* timer = game.mainWindow().findChild<QTimer*>("Timer1");
    QVERIFY(timer);
    QVERIFY2(!timer->isActive(), "an unchanged board needs no ticks");
    clickGridAt(game.mainWindow(), game.panel(13)->geometry().center());
    QVERIFY2(timer->isActive(), "a click must be polled");
    QTRY_VERIFY(!timer->isActive());
}

void QtWinTest::pictureThatWillNotDecodeLeavesWordsAndButtons()
{
    ScriptedGame game(kOneClickFromRed, QByteArray("\x89PNG\r\n\x1a\n not a picture after all"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^panelflip: the win picture could not be decoded"));
    QWidget* splash = win(game);
    QVERIFY(splash);
    QVERIFY(splash->findChild<QLabel*>("Image1")->pixmap().isNull());
    QCOMPARE(splash->findChild<QLabel*>("Label1")->text(), QStringLiteral("A winner is you!"));
    for (const char* name : {"Command1", "Command2"})
        QVERIFY(splash->findChild<QPushButton*>(name)->isVisible());
    game.playAgain();
    QVERIFY(!splash->isVisible());
}

QTEST_MAIN(QtWinTest)
#include "test_qt_win.moc"
