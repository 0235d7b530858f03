#pragma once

// The real game on the Qt back end, with its random source scripted and its
// clock fixed, so a test decides every board it plays on.

#include <QTest>

#include <deque>

#include "board_text.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_runtime.h"
#include "windows/form1.h"
#include "windows/frm_splash.h"

namespace testing {

class ScriptedRuntime : public platform::qt::QtRuntime {
public:
    std::deque<float> draws;

    void script(const board::Board& board)
    {
        const std::vector<float> more = drawsFor(board);
        draws.insert(draws.end(), more.begin(), more.end());
    }

    float timeOfDay() override { return 1000.0f; }

    // Past the script, the real sequence takes over, seeded from the fixed clock.
    float rnd() override
    {
        if (draws.empty())
            return QtRuntime::rnd();
        const float draw = draws.front();
        draws.pop_front();
        return draw;
    }
};

struct ScriptedGame {
    ScriptedRuntime runtime;
    windows::Form1 form1{runtime};
    windows::FrmSplash frmSplash{runtime};

    explicit ScriptedGame(const board::Board& first)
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
};

}  // namespace testing
