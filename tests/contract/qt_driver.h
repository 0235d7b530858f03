/*
 * Drives the Qt build of the game offscreen for the shared contract tests. It owns a Game holding
 * a scripted QtRuntime, Form1 and FrmSplash, and acts on them with synthetic mouse clicks, key
 * events and window-system closes. Readings come back from widget geometry, focus, object names
 * and accessibility interfaces, with widgets found by the names in control_names.h. start()
 * scripts the first deal, starts the runtime and waits for the main window to become active.
 * QtDrivers lists AsDialog and AsLayer, so each typed contract test runs once per win-screen kind.
 */
#pragma once

// The runtime contract's driver for the Qt back end, offscreen: the real game,
// played with the events a person's input would send, the win screen as the
// dialog X11 gets or as the layer over the main window Wayland gets.

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contract/patience.h"
#include "contract/readings.h"
#include "platform/qt/convert.h"
#include "platform/qt/grid_widget.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_runtime.h"
#include "platform/twips.h"
#include "scripted_draws.h"
#include "windows/control_names.h"
#include "windows/form1.h"
#include "windows/frm_splash.h"

namespace fixtures {

using platform::PixelRect;
using platform::qt::WinScreenKind;

// The brace order x, y, width, height follows PixelRect's members, with no conversion.
inline PixelRect pixelRect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

inline Qt::Key qtKey(windows::KeyPress::Key key)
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
    // Key::Other is sent as A, a key outside the listed ones.
    case Key::Other: return Qt::Key_A;
    }
    // Reached only for a value outside the enumerators.
    return Qt::Key_unknown;
}

// A key of the win screen's, with the modifiers that make it.
inline std::pair<Qt::Key, Qt::KeyboardModifiers> qtKey(WinScreenKey key)
{
    switch (key) {
    case WinScreenKey::Space: return {Qt::Key_Space, Qt::NoModifier};
    case WinScreenKey::Return: return {Qt::Key_Return, Qt::NoModifier};
    // The keypad's Enter is Key_Enter with KeypadModifier, distinct from the main Return key.
    case WinScreenKey::KeypadEnter: return {Qt::Key_Enter, Qt::KeypadModifier};
    case WinScreenKey::Escape: return {Qt::Key_Escape, Qt::NoModifier};
    case WinScreenKey::Tab: return {Qt::Key_Tab, Qt::NoModifier};
    // Qt reports Shift+Tab as Key_Backtab carrying the Shift modifier, so both are set together.
    case WinScreenKey::ShiftTab: return {Qt::Key_Backtab, Qt::ShiftModifier};
    }
    return {Qt::Key_unknown, Qt::NoModifier};
}

// A key press and release, as the window system delivers them to the focus widget.
inline void sendKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, bool repeat)
{
    // With empty text, widgets see the key code but nothing is typed. sendEvent delivers
    // synchronously, so the game has reacted by the time sendKey returns.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), repeat);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), repeat);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

class QtDriver {
public:
    // game_ is built in place so the destructor can reset it before counting the windows left.
    explicit QtDriver(WinScreenKind kind) : kind_(kind), game_(std::in_place, kind) {}
    QtDriver(const QtDriver&) = delete;
    QtDriver& operator=(const QtDriver&) = delete;

    // Every window the game opened goes with it.
    ~QtDriver()
    {
        game_.reset();
        // Widgets deleted with deleteLater() go only when DeferredDelete events are sent, so these
        // are flushed before the top-level widgets are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QWidgetList left = QApplication::topLevelWidgets();
        EXPECT_TRUE(left.isEmpty()) << left.size() << " window(s) left open";
    }

    void start(const board::Board& first)
    {
        game_->runtime.script(first);
        game_->runtime.start(game_->form1, game_->frmSplash);
        // Returns as soon as the window is active, or gives false after kPatience milliseconds.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow(), kPatience));
    }
    void script(const board::Board& next) { game_->runtime.script(next); }
    windows::Form1& form1() { return game_->form1; }
    platform::Runtime& runtime() { return game_->runtime; }
    int dpi() { return platform::kDesignedDpi; }

    void click(board::Panel panel)
    {
        QWidget* widget = panelWidget(panel);
        const QPoint inWindow = widget->mapTo(&mainWindow(), widget->rect().center());
        // The click goes to the main window's QWindow at the panel's centre, so Qt hit-tests it
        // and routes it as it would a real mouse click.
        QTest::mouseClick(mainWindow().windowHandle(), Qt::LeftButton, {}, inWindow);
    }
    void press(windows::KeyPress key)
    {
        Qt::KeyboardModifiers modifiers;
        modifiers.setFlag(Qt::ControlModifier, key.control);
        modifiers.setFlag(Qt::AltModifier, key.alt);
        modifiers.setFlag(Qt::MetaModifier, key.logo);
        // With no focus widget, the main window takes the key, as the window system would deliver
        // it.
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
            // Every action with exactly that caption is triggered, and its slots run directly
            // without a menu opening; an unmatched caption triggers nothing.
            if (action->text() == QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())))
                action->trigger();
        }
    }

    std::vector<std::string> menuBar()
    {
        std::vector<std::string> shown;
        for (QAction* menu : mainWindow().menuBar()->actions()) {
            std::string line = menu->text().toStdString() + ":";
            for (QAction* item : menu->menu()->actions())
                line += " " + (item->isSeparator() ? std::string("-") : item->text().toStdString());
            shown.push_back(line);
        }
        return shown;
    }
    // The box runs its own event loop until it is closed: `meanwhile` runs in that loop.
    void duringMessageBox(const std::function<void()>& open,
                          const std::function<void(const MessageBoxReading&)>& meanwhile)
    {
        bool shown = false;
        QTimer poll;
        // The 1 ms timer ticks inside the box's own modal loop, which open() starts. The first
        // tick that finds a QMessageBox stops the poll, reads the box and clicks OK, ending that
        // loop so open() can return.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            shown = true;
            meanwhile({box->windowTitle().toStdString(), box->text().toStdString()});
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        poll.start(1);
        open();
        // If open() returns without a box ever becoming the active modal widget, shown stays
        // false.
        EXPECT_TRUE(shown) << "no message box";
    }

    bool runUntil(const std::function<bool()>& condition, int milliseconds = kPatience)
    {
        // qWaitFor processes events between checks and returns true as soon as condition holds.
        return QTest::qWaitFor(condition, milliseconds);
    }
    void handleWaitingEvents() { QCoreApplication::processEvents(); }
    int runUntilProgramEnds(const std::function<void()>& act, int milliseconds)
    {
        QTimer guard;
        guard.setSingleShot(true);
        // If the game has not ended within `milliseconds`, the guard ends the loop with status -1.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        guard.start(milliseconds);
        // act runs from the loop's first pass, so the loop is already running when the game asks
        // it to exit; exec() returns the status passed to exit().
        QTimer::singleShot(0, act);
        return QApplication::exec();
    }

    void moveMainWindow(int left, int top) { mainWindow().move(left, top); }
    PixelRect mainFrame() { return pixelRect(mainWindow().frameGeometry()); }
    // Frameless either way: the outer rectangle is the widget's, on the screen.
    PixelRect winScreenFrame() { return pixelRect(QRect(splash()->mapToGlobal(QPoint(0, 0)), splash()->size())); }
    // Relative to the panel's parent widget, not to the screen.
    PixelRect panelPlace(board::Panel panel) { return pixelRect(panelWidget(panel)->geometry()); }
    PixelRect winScreenChild(std::string_view name)
    {
        return pixelRect(splash()->findChild<QWidget*>(platform::qt::toQString(name))->geometry());
    }

    bool mainWindowShown() { return mainWindow().isVisible(); }
    // The win screen counts as loaded while its widget exists as a child of the main window,
    // whether or not it is visible.
    bool winScreenLoaded() { return splash() != nullptr; }
    bool winScreenShown() { return splash() && splash()->isVisible(); }
    // Only the dialog kind is a window of its own; the layer lies over the main window.
    bool winScreenIsAWindow() { return kind_ == WinScreenKind::Dialog; }
    // As the window manager asks, for Alt+F4 or a click on the close button.
    void closeWinScreenThroughWindowSystem() { splash()->windowHandle()->close(); }
    void closeMainWindowThroughWindowSystem() { mainWindow().windowHandle()->close(); }
    void pressOnWinScreen(WinScreenKey key)
    {
        const auto [qt, modifiers] = qtKey(key);
        QWidget* focus = QApplication::focusWidget();
        // When focus is outside the win screen, the win screen itself takes the key, so focus left
        // in the main window cannot take it.
        sendKey(focus && splash()->isAncestorOf(focus) ? focus : splash(), qt, modifiers, false);
    }
    // As X11 delivers a held key's repeats: a release and a press, both auto-repeated.
    void keyDown(WinScreenKey key, bool repeat)
    {
        const auto [qt, modifiers] = qtKey(key);
        // The first press of a held key has no release before it; only its repeats do.
        if (repeat) {
            QKeyEvent release(QEvent::KeyRelease, qt, modifiers, QString(), true);
            QApplication::sendEvent(keyboardFocus(), &release);
        }
        QKeyEvent press(QEvent::KeyPress, qt, modifiers, QString(), repeat);
        QApplication::sendEvent(keyboardFocus(), &press);
    }
    void keyUp(WinScreenKey key)
    {
        const auto [qt, modifiers] = qtKey(key);
        // This release carries no auto-repeat flag, which marks the key as really released.
        QKeyEvent release(QEvent::KeyRelease, qt, modifiers);
        QApplication::sendEvent(keyboardFocus(), &release);
    }
    void clickWinScreenButton(std::string_view name)
    {
        QTest::mouseClick(splash()->findChild<QPushButton*>(platform::qt::toQString(name)), Qt::LeftButton);
    }
    std::string winScreenFocus()
    {
        QWidget* focus = QApplication::focusWidget();
        // Empty when the win screen is not loaded or focus lies outside it.
        return focus && splash() && splash()->isAncestorOf(focus) ? focus->objectName().toStdString() : std::string();
    }
    bool gridHasFocus()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && mainWindow().centralWidget()->isAncestorOf(focus);
    }
    PanelReading readPanel(board::Panel panel)
    {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(panelWidget(panel));
        // Name, checked and focused are read through the panel's accessibility interface, as a
        // screen reader would read them.
        return {read->text(QAccessible::Name).toStdString(), read->state().checked != 0, read->state().focused != 0};
    }

    platform::qt::MainWindow& mainWindow() { return game_->runtime.mainWindow(); }

private:
    // Where the window system sends keys.
    QWidget* keyboardFocus()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : &mainWindow();
    }
    // Members are built in order, runtime first and then the forms that take it, and are destroyed
    // in reverse.
    struct Game {
        explicit Game(WinScreenKind kind) : runtime(kind) {}
        Scripted<platform::qt::QtRuntime> runtime;
        windows::Form1 form1{runtime};
        windows::FrmSplash frmSplash{runtime};
    };

    QWidget* panelWidget(board::Panel panel)
    {
        // Searched for by object name at any depth below the main window.
        return mainWindow().findChild<QWidget*>(platform::qt::toQString(windows::panelControlName(panel)));
    }
    QWidget* splash()
    {
        // Only a direct child with that name counts; null until the win screen is loaded, which
        // winScreenLoaded and winScreenShown rely on.
        return mainWindow().findChild<QWidget*>(platform::qt::toQString(windows::kFrmSplashName),
                                                Qt::FindDirectChildrenOnly);
    }

    WinScreenKind kind_;
    std::optional<Game> game_;
};

// Default-constructible, as GoogleTest needs for a typed-test fixture.
struct AsDialog : QtDriver {
    AsDialog() : QtDriver(WinScreenKind::Dialog) {}
};
struct AsLayer : QtDriver {
    AsLayer() : QtDriver(WinScreenKind::Layer) {}
};

using QtDrivers = testing::Types<AsDialog, AsLayer>;

}  // namespace fixtures
