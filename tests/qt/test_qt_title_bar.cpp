// The title bar a window draws itself where Qt's own would offer to maximize.

#include <QLabel>
#include <QStyleOptionTitleBar>
#include <QVBoxLayout>

#include "platform/qt/convert.h"
#include "platform/qt/title_bar.h"
#include "scripted_game.h"

using platform::qt::TitleBar;

namespace {

// A fixed-size window with contents, as the game's windows are, and its bar.
struct Window {
    // The window owns its widget; the label passes to that widget when the layout takes it, and
    // the bar is made its child in the constructor.
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    QLabel* contents = new QLabel(QStringLiteral("contents"));
    TitleBar* bar = nullptr;

    // Flags are set before the window is shown, and the bar is made after the layout, over the
    // finished window.
    explicit Window(Qt::WindowFlags flags)
    {
        widget->setWindowFlags(flags);
        widget->setWindowTitle(platform::qt::toQString(windows::kForm1Caption));
        auto* column = new QVBoxLayout(widget.get());
        column->setContentsMargins({});
        // A fixed-size constraint sizes the window to its contents, so a bar that pushes the
        // contents down makes the window taller.
        column->setSizeConstraint(QLayout::SetFixedSize);
        contents->setFixedSize(321, 281);
        column->addWidget(contents);
        bar = new TitleBar(widget.get());
        widget->show();
    }
    // Copying would share the widget's raw pointers between two objects.
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Where the style draws `button` on the bar, for the buttons the window asks for.
    QPoint centreOf(QStyle::SubControl button) const
    {
        QStyleOptionTitleBar option;
        option.initFrom(bar);
        // The style places only the buttons these flags ask for, so the point matches the bar's
        // real layout for this window.
        option.titleBarFlags = widget->windowFlags();
        return bar->style()->subControlRect(QStyle::CC_TitleBar, &option, button, bar).center();
    }
};

// The game's main window flags: minimize and close, but no maximize hint.
constexpr Qt::WindowFlags kMainWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

}  // namespace

class QtTitleBarTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { fixtures::verifyNoWindowLeft(); }

    void spansTheTopAndTheContentsMoveBelowIt();
    void buttonsActWhenLetGoOverThem_data();
    void buttonsActWhenLetGoOverThem();
    void noMaximizeButtonEvenWhenAskedFor();
};

void QtTitleBarTest::spansTheTopAndTheContentsMoveBelowIt()
{
    Window window(kMainWindow);
    QVERIFY(QTest::qWaitForWindowExposed(window.widget.get()));
    const QRect bar = window.bar->geometry();
    QVERIFY2(bar.height() >= 16, "a title bar too low to hold its title");
    QCOMPARE(bar.topLeft(), QPoint(0, 0));
    QCOMPARE(bar.width(), window.widget->width());
    // The contents keep their size and move down by the bar's height; with a bar 20 high they
    // start at y = 20.
    QCOMPARE(window.contents->geometry(), QRect(0, bar.height(), 321, 281));
    // With a bar 20 high, the window becomes 321 by 301.
    QCOMPARE(window.widget->size(), QSize(321, 281 + bar.height()));
}

void QtTitleBarTest::buttonsActWhenLetGoOverThem_data()
{
    QTest::addColumn<QStyle::SubControl>("pressedOn");
    QTest::addColumn<QStyle::SubControl>("letGoOn");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("minimized");
    // A button acts only when pressed and let go over that same button; moving off it, to the
    // title or to another button, does nothing.
    QTest::newRow("close") << QStyle::SC_TitleBarCloseButton << QStyle::SC_TitleBarCloseButton << true << false;
    QTest::newRow("minimize") << QStyle::SC_TitleBarMinButton << QStyle::SC_TitleBarMinButton << false << true;
    QTest::newRow("close, let go over the title")
        << QStyle::SC_TitleBarCloseButton << QStyle::SC_TitleBarLabel << false << false;
    QTest::newRow("minimize, let go over close")
        << QStyle::SC_TitleBarMinButton << QStyle::SC_TitleBarCloseButton << false << false;
}

void QtTitleBarTest::buttonsActWhenLetGoOverThem()
{
    QFETCH(QStyle::SubControl, pressedOn);
    QFETCH(QStyle::SubControl, letGoOn);
    QFETCH(bool, closed);
    QFETCH(bool, minimized);
    Window window(kMainWindow);
    QVERIFY(QTest::qWaitForWindowExposed(window.widget.get()));
    // Press and release go to the centres the style reports for the two parts.
    QTest::mousePress(window.bar, Qt::LeftButton, {}, window.centreOf(pressedOn));
    QTest::mouseRelease(window.bar, Qt::LeftButton, {}, window.centreOf(letGoOn));
    QCOMPARE(window.widget->isVisible(), !closed);
    QCOMPARE(window.widget->windowState().testFlag(Qt::WindowMinimized), minimized);
}

// Not even for a window whose flags ask for the button: the game's windows have
// one size. Its bar looks as the bar of a window that does not ask, and no click
// across it maximizes.
void QtTitleBarTest::noMaximizeButtonEvenWhenAskedFor()
{
    // Each bar is grabbed only once its window is active, so both images are taken in the same
    // state.
    const auto barOf = [](Qt::WindowFlags flags) {
        Window window(flags);
        if (!QTest::qWaitForWindowActive(window.widget.get()))
            return QImage();
        return window.bar->grab().toImage();
    };
    const QImage asked = barOf(Qt::Window);
    QVERIFY(!asked.isNull());
    // The bar of a window that asks for maximize must look the same, pixel for pixel, as that of
    // the main window, which does not ask.
    QCOMPARE(asked, barOf(kMainWindow));

    Window window(Qt::Window);
    // Qt::Window alone gets the default buttons, maximize among them, as this check confirms.
    QVERIFY(window.widget->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(QTest::qWaitForWindowExposed(window.widget.get()));
    // Clicks every second pixel across the middle of the bar; showNormal after each click undoes
    // any minimize, so the next click starts from a normal window.
    for (int x = 0; x < window.bar->width(); x += 2) {
        QTest::mouseClick(window.bar, Qt::LeftButton, {}, QPoint(x, window.bar->height() / 2));
        QVERIFY2(!window.widget->windowState().testFlag(Qt::WindowMaximized), qPrintable(QString::number(x)));
        window.widget->showNormal();
    }
}

QTEST_MAIN(QtTitleBarTest)
#include "test_qt_title_bar.moc"
