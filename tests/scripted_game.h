#pragma once

// The real game on the Qt back end, with its random source scripted and its
// clock fixed, so a test decides every board it plays on.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "board_text.h"
#include "scripted_draws.h"
#include "platform/qt/convert.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_runtime.h"
#include "windows/form1.h"
#include "windows/frm_splash.h"

namespace fixtures {

using ScriptedRuntime = Scripted<platform::qt::QtRuntime>;

struct ScriptedGame {
    ScriptedRuntime runtime;
    windows::Form1 form1{runtime};
    windows::FrmSplash frmSplash{runtime};

    explicit ScriptedGame(const board::Board& first,
                          QByteArray splashPicture = platform::qt::QtRuntime::compiledSplashPicture())
        : runtime(std::move(splashPicture))
    {
        runtime.script(first);
        runtime.start(form1, frmSplash);
    }

    platform::qt::MainWindow& mainWindow() { return runtime.mainWindow(); }
    QWidget* panel(board::Panel panel)
    {
        return mainWindow().findChild<QWidget*>(QStringLiteral("Picture%1").arg(panel));
    }
    QWidget* splash()
    {
        return mainWindow().findChild<QWidget*>(QStringLiteral("frmSplash"), Qt::FindDirectChildrenOnly);
    }
    QAction* action(const char* name) { return mainWindow().findChild<QAction*>(QLatin1String(name)); }

    bool winScreenShown() { return splash() && splash()->isVisible(); }
    // Where the win screen belongs: over the main window's frame, at least as tall as its buttons reach.
    QRect winScreenFrame()
    {
        QRect frame = mainWindow().frameGeometry();
        frame.setHeight(std::max(frame.height(), platform::qt::toPixels(windows::kSplashLeastHeight)));
        return frame;
    }
    // Waits up to `milliseconds` for the win screen; true when it shows.
    bool waitForWinScreen(int milliseconds = 2000)
    {
        return QTest::qWaitFor([this] { return winScreenShown(); }, milliseconds);
    }
    // Clicks Play Again on the win screen that shows.
    void playAgain() { QTest::mouseClick(splash()->findChild<QPushButton*>("Command1"), Qt::LeftButton); }
};

// The board notation as a QString, so that Qt Test prints both sides of a failed comparison.
inline QString boardText(const board::Board& board)
{
    return QString::fromStdString(rowsOf(board));
}

inline QColor paintedColour(QWidget* panel)
{
    return panel->grab().toImage().pixelColor(panel->width() / 2, panel->height() / 2);
}

// Clicks as the window system would: at a point of the grid, delivered to the window
// and routed by Qt to whatever panel lies on top there.
inline void clickGridAt(platform::qt::MainWindow& window, QPoint point)
{
    const QPoint inWindow = window.centralWidget()->mapTo(&window, point);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inWindow);
}

// Runs `check` on the next modal box, then closes it with its OK button.
inline void whenBoxOpens(const std::function<void(QMessageBox*)>& check)
{
    QTimer::singleShot(0, [check] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY2(box, "no message box is open");
        check(box);
        box->button(QMessageBox::Ok)->click();
    });
}

// For a test's cleanup(): every window the test opened is gone.
inline void verifyNoWindowLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList left = QApplication::topLevelWidgets();
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 window(s) left open").arg(left.size())));
}

}  // namespace fixtures
