// The runtime contract on the Qt back end, offscreen: with the win screen as the
// dialog X11 gets, and as the layer over the main window Wayland gets.

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

#include "platform/qt/grid_widget.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_runtime.h"
#include "runtime_contract.h"

using namespace fixtures;

namespace {

using platform::PixelRect;
using platform::qt::WinScreenKind;

// Converts Qt geometry to the platform's PixelRect, the type the contract compares.
PixelRect pixelRect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// Key::Other is sent as the letter A; the return after the switch covers values outside the listed
// enumerators.
Qt::Key qtKey(windows::KeyPress::Key key)
{
    using Key = windows::KeyPress::Key;
    switch (key) {
    case Key::Left: return Qt::Key_Left;
    case Key::Right: return Qt::Key_Right;
    case Key::Up: return Qt::Key_Up;
    case Key::Down: return Qt::Key_Down;
    case Key::Tab: return Qt::Key_Tab;
    case Key::Space: return Qt::Key_Space;
    case Key::Return: return Qt::Key_Return;
    case Key::Other: return Qt::Key_A;
    }
    return Qt::Key_unknown;
}

// A key press and release, as the window system delivers them to the focus widget.
void sendKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, bool repeat)
{
    // sendEvent delivers at once, bypassing the event queue, so the key's effect is in place when
    // this returns.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), repeat);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), repeat);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Plays the contract's driver against a Qt runtime whose draws are scripted. The game sits in an
// optional so the destructor can destroy it before counting what windows remain.
class QtDriver {
public:
    explicit QtDriver(WinScreenKind kind) : kind_(kind), game_(std::in_place, kind) {}
    QtDriver(const QtDriver&) = delete;
    QtDriver& operator=(const QtDriver&) = delete;

    // Every window the game opened goes with it.
    ~QtDriver()
    {
        // Destroys the runtime and forms first, then runs pending deleteLater deletions; only
        // after both are the top-level widgets counted.
        game_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QWidgetList left = QApplication::topLevelWidgets();
        EXPECT_TRUE(left.isEmpty()) << left.size() << " window(s) left open";
    }

    void start(const board::Board& first)
    {
        // The first board must be scripted before start, because start deals the first board from
        // the runtime's draws.
        game_->runtime.script(first);
        game_->runtime.start(game_->form1, game_->frmSplash);
        // Waiting for the window to become active lets later key and mouse events reach it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    }
    void script(const board::Board& next) { game_->runtime.script(next); }
    windows::Form1& form1() { return game_->form1; }
    platform::Runtime& runtime() { return game_->runtime; }
    // Fixed at the designed resolution, so the contract converts twips at that resolution.
    int dpi() { return platform::kDesignedDpi; }

    void click(board::Panel panel)
    {
        QWidget* widget = panelWidget(panel);
        // The panel's centre is mapped into main-window coordinates and sent to the QWindow, so Qt
        // routes it to whatever widget lies on top there; a layer covering the grid takes the
        // click.
        const QPoint inWindow = widget->mapTo(&mainWindow(), widget->rect().center());
        QTest::mouseClick(mainWindow().windowHandle(), Qt::LeftButton, {}, inWindow);
    }
    void press(windows::KeyPress key)
    {
        Qt::KeyboardModifiers modifiers;
        modifiers.setFlag(Qt::ControlModifier, key.control);
        modifiers.setFlag(Qt::AltModifier, key.alt);
        modifiers.setFlag(Qt::MetaModifier, key.logo);
        // Falls back to the main window when nothing has focus, as after moveFocusOutOfTheGrid.
        QWidget* focus = QApplication::focusWidget();
        sendKey(focus ? focus : &mainWindow(), qtKey(key.key), modifiers, key.repeat);
    }
    // Tab then comes from the window, as from any widget before the grid.
    void moveFocusOutOfTheGrid()
    {
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
    }
    void chooseMenuItem(std::string_view caption)
    {
        for (QAction* action : mainWindow().findChildren<QAction*>()) {
            // The caption is converted with its explicit size, since a string_view need not end in
            // a null. Every action whose text matches exactly is triggered; with no match nothing
            // happens.
            if (action->text() == QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())))
                action->trigger();
        }
    }

    // qWaitFor handles events until the condition holds or 3000 ms pass, and returns the
    // condition's last result.
    bool runUntil(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 3000); }
    void handleWaitingEvents() { QCoreApplication::processEvents(); }
    int runUntilProgramEnds(const std::function<void()>& act, int milliseconds)
    {
        // The guard ends the loop with -1 if the program has not ended within `milliseconds`. It
        // is a local, so it is destroyed on return and cannot fire later. act is queued at zero
        // delay so it runs inside exec.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        guard.start(milliseconds);
        QTimer::singleShot(0, act);
        return QApplication::exec();
    }

    void moveMainWindow(int left, int top) { mainWindow().move(left, top); }
    PixelRect mainFrame() { return pixelRect(mainWindow().frameGeometry()); }
    // Frameless either way: the outer rectangle is the widget's, on the screen.
    PixelRect winScreenFrame() { return pixelRect(QRect(splash()->mapToGlobal(QPoint(0, 0)), splash()->size())); }
    PixelRect panelPlace(board::Panel panel) { return pixelRect(panelWidget(panel)->geometry()); }
    PixelRect winScreenChild(const char* name)
    {
        return pixelRect(splash()->findChild<QWidget*>(QLatin1String(name))->geometry());
    }

    bool mainWindowShown() { return mainWindow().isVisible(); }
    // Loaded means the frmSplash child exists; shown needs it visible too.
    bool winScreenLoaded() { return splash() != nullptr; }
    bool winScreenShown() { return splash() && splash()->isVisible(); }
    bool winScreenIsAWindow() { return kind_ == WinScreenKind::Dialog; }
    // As the window manager asks, for Alt+F4 or a click on the close button.
    void closeWinScreenThroughWindowSystem() { splash()->windowHandle()->close(); }
    void closeMainWindowThroughWindowSystem() { mainWindow().windowHandle()->close(); }
    void pressOnWinScreen(WinScreenKey key)
    {
        const Qt::Key qt = key == WinScreenKey::Space    ? Qt::Key_Space
                           : key == WinScreenKey::Return ? Qt::Key_Return
                                                         : Qt::Key_Escape;
        QWidget* focus = QApplication::focusWidget();
        // Sends the key to the focused widget when it is inside the win screen, otherwise to the
        // win screen itself.
        sendKey(focus && splash()->isAncestorOf(focus) ? focus : splash(), qt, {}, false);
    }
    void clickWinScreenButton(const char* name)
    {
        QTest::mouseClick(splash()->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
    }
    bool playAgainHasFocus()
    {
        // Expects the win screen loaded, since splash() is dereferenced here.
        return QApplication::focusWidget() == splash()->findChild<QPushButton*>(QStringLiteral("Command1"));
    }
    bool gridHasFocus()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && mainWindow().centralWidget()->isAncestorOf(focus);
    }
    PanelReading readPanel(board::Panel panel)
    {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(panelWidget(panel));
        return {read->text(QAccessible::Name).toStdString(), read->state().checked != 0,
                read->state().focused != 0};
    }

    platform::qt::MainWindow& mainWindow() { return game_->runtime.mainWindow(); }

private:
    // The runtime is declared first, so it is built before the forms that take it and destroyed
    // after them.
    struct Game {
        explicit Game(WinScreenKind kind) : runtime(kind) {}
        Scripted<platform::qt::QtRuntime> runtime;
        windows::Form1 form1{runtime};
        windows::FrmSplash frmSplash{runtime};
    };

    QWidget* panelWidget(board::Panel panel)
    {
        return mainWindow().findChild<QWidget*>(QStringLiteral("Picture%1").arg(panel));
    }
    QWidget* splash()
    {
        // Only a direct child of the main window counts as the win screen.
        return mainWindow().findChild<QWidget*>(QStringLiteral("frmSplash"), Qt::FindDirectChildrenOnly);
    }

    WinScreenKind kind_;
    std::optional<Game> game_;
};

// Default-constructible drivers, one per win-screen kind, as typed tests need.
struct AsDialog : QtDriver {
    AsDialog() : QtDriver(WinScreenKind::Dialog) {}
};
struct AsLayer : QtDriver {
    AsLayer() : QtDriver(WinScreenKind::Layer) {}
};

using QtDrivers = testing::Types<AsDialog, AsLayer>;
// Runs every registered contract test once with each driver, under the prefix Qt.
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, RuntimeContract, QtDrivers);

// An empty name when no widget has focus.
QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Over the main window, the layer takes every input as a modal window would: the
// grid, the menu bar's Alt key and Tab cannot reach what it covers.
TEST(QtLayer, TakesTheInputOfWhatItCovers)
{
    AsLayer game;
    game.start(kOneClickFromRed);
    game.script(kNext);
    game.click(7);
    ASSERT_TRUE(game.runUntil([&game] { return game.winScreenShown() && game.playAgainHasFocus(); }));

    // Picture13 lies under the layer; the board staying kNext shows the click stopped there.
    game.click(13);
    EXPECT_EQ(rowsOf(game.form1().board()), rowsOf(kNext)) << "a click went through to the grid";
    // Tab cycles Command2 then Command1 without leaving the layer, and Backtab steps back.
    for (const char* next : {"Command2", "Command1"}) {
        sendKey(QApplication::focusWidget(), Qt::Key_Tab, {}, false);
        EXPECT_EQ(focusName(), next);
    }
    sendKey(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier, false);
    EXPECT_EQ(focusName(), "Command2");
    // Alt pressed and released on the main window must leave no menu-bar action active.
    QTest::keyPress(game.mainWindow().windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(game.mainWindow().windowHandle(), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(game.mainWindow().menuBar()->activeAction(), nullptr) << "Alt took the menu bar";
}

// Where the layer must reach below the main window's bottom, to show its buttons
// whole, the window grows by that much while it shows.
TEST(QtLayer, ReachingBelowTheMainWindowGrowsItWhileShown)
{
    using platform::Form;
    AsLayer game;
    game.start(kNext);
    platform::Runtime& runtime = game.runtime();
    const platform::TwipsRect frame = runtime.frame(Form::Form1);
    // 300 twips taller than Form1: showing the win screen at that frame must grow Form1 to it, and
    // unloading must restore the old frame.
    const platform::TwipsRect taller{frame.left, frame.top, frame.width, frame.height + 300};
    runtime.load(Form::frmSplash);
    runtime.setFrame(Form::frmSplash, taller);
    runtime.show(Form::frmSplash);
    EXPECT_EQ(runtime.frame(Form::frmSplash), taller);
    EXPECT_EQ(runtime.frame(Form::Form1), taller);
    runtime.unload(Form::frmSplash);
    EXPECT_EQ(runtime.frame(Form::Form1), frame);
}

}  // namespace

int main(int argc, char** argv)
{
    // The QApplication is built before any test creates widgets.
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
