// Winning on the Qt back end, offscreen: the poll, the win screen, Play Again and Quit.

#include <QKeyEvent>
#include <QLabel>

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

// A key event as X11 brings it, with the key's code and the server's time.
void sendKey(QWidget* to, QEvent::Type type, Qt::Key key, quint64 time)
{
    constexpr quint32 kScanCode = 65;
    QKeyEvent event(type, key, Qt::NoModifier, kScanCode, 0, 0);
    event.setTimestamp(time);
    QApplication::sendEvent(to, &event);
}

}  // namespace

class QtWinTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { verifyNoWindowLeft(); }

    void winScreenShowsPictureWordsAndButtons();
    void unsolvedBoardStopsThePoll();
    void keyHeldOnABusyMachinePressesNoButton();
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
    // The picture drawn to the label's size in device pixels: its solved board red in the middle.
    const QImage picture = image->pixmap().toImage();
    QCOMPARE(picture.size(), image->size() * image->devicePixelRatio());
    QCOMPARE(picture.pixelColor(picture.rect().center()), QColor(220, 20, 30));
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

// On a busy machine Qt reads a held key's repeat as a release and a fresh press,
// unmarked, when the press had not yet arrived as it read the release. The two
// share the server's time; the win screen, up while Space is held, takes them for
// what they are, and the key's true release presses nothing either.
void QtWinTest::keyHeldOnABusyMachinePressesNoButton()
{
    ScriptedGame game(kOneClickFromRed);
    QWidget* splash = win(game);
    QVERIFY(splash);
    auto* playAgain = splash->findChild<QPushButton*>("Command1");
    QTRY_COMPARE(QApplication::focusWidget(), playAgain);
    quint64 time = 5000;
    for (int repeat = 0; repeat < 3; ++repeat, time += 33) {
        sendKey(playAgain, QEvent::KeyRelease, Qt::Key_Space, time);
        sendKey(playAgain, QEvent::KeyPress, Qt::Key_Space, time);
        QVERIFY2(!playAgain->isDown(), "a repeat shows Play Again pressed");
    }
    sendKey(playAgain, QEvent::KeyRelease, Qt::Key_Space, time + 40);
    QCoreApplication::processEvents();
    QVERIFY2(game.winScreenShown(), "the held key pressed Play Again");
    // A press of its own after that still presses the button.
    sendKey(playAgain, QEvent::KeyPress, Qt::Key_Space, time + 200);
    sendKey(playAgain, QEvent::KeyRelease, Qt::Key_Space, time + 280);
    QTRY_VERIFY(!game.winScreenShown());
}

QTEST_MAIN(QtWinTest)
#include "test_qt_win.moc"
