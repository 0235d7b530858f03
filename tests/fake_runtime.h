#pragma once

// A recording stand-in for the platform: it hands out scripted draws and a fixed
// time of day, and writes down what the handlers asked for, in order.

#include <QStringList>
#include <QTest>

#include <deque>
#include <set>
#include <vector>

#include "platform/runtime.h"

namespace testing {

class FakeRuntime : public platform::Runtime {
public:
    // Calls in order; consecutive equal calls fold into one entry "call xN".
    QStringList calls;
    std::deque<float> draws;
    float clock = 45296.5f;
    platform::TwipsRect form1Frame{1500, 3000, 4905, 5160};
    std::set<board::Panel> repainted;
    bool timerEnabled = false;
    bool splashLoaded = false;

    void script(const std::vector<float>& more) { draws.insert(draws.end(), more.begin(), more.end()); }
    void forget()
    {
        calls.clear();
        repainted.clear();
    }

    float timeOfDay() override
    {
        record(QStringLiteral("timeOfDay"));
        return clock;
    }
    void randomize(float seed) override { record(QStringLiteral("randomize %1").arg(seed)); }
    float rnd() override
    {
        record(QStringLiteral("rnd"));
        if (draws.empty()) {
            QTest::qFail("the handler drew more numbers than the test scripted", __FILE__, __LINE__);
            return 0.0f;
        }
        const float draw = draws.front();
        draws.pop_front();
        return draw;
    }
    void repaintPanel(board::Panel panel) override { repainted.insert(panel); }
    void messageBox(std::string_view text, std::string_view title) override
    {
        record(QStringLiteral("messageBox %1: %2").arg(qs(title), qs(text)));
    }
    void setTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    void load(platform::Form form) override
    {
        record("load " + name(form));
        splashLoaded = splashLoaded || form == platform::Form::frmSplash;
    }
    void unload(platform::Form form) override
    {
        record("unload " + name(form));
        splashLoaded = splashLoaded && form != platform::Form::frmSplash;
    }
    platform::TwipsRect frame(platform::Form form) override
    {
        record("frame " + name(form));
        return form == platform::Form::Form1 ? form1Frame : platform::TwipsRect{0, 0, 4845, 4755};
    }
    void setFrame(platform::Form form, platform::TwipsRect r) override
    {
        record(QStringLiteral("setFrame %1 %2,%3 %4x%5").arg(name(form)).arg(r.left).arg(r.top).arg(r.width).arg(r.height));
    }
    void setEnabled(platform::Form form, bool enabled) override
    {
        record(QStringLiteral("setEnabled %1 %2").arg(name(form), enabled ? "true" : "false"));
    }
    void show(platform::Form form) override { record("show " + name(form)); }
    void setFocus(platform::Form form) override { record("setFocus " + name(form)); }
    void endProgram() override { record(QStringLiteral("endProgram")); }

private:
    static QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
    static QString name(platform::Form form)
    {
        return form == platform::Form::Form1 ? QStringLiteral("Form1") : QStringLiteral("frmSplash");
    }

    void record(const QString& call)
    {
        if (!calls.isEmpty()) {
            QString& last = calls.last();
            if (last == call) {
                last = call + " x2";
                return;
            }
            if (last.startsWith(call + " x")) {
                last = call + " x" + QString::number(last.mid(call.size() + 2).toInt() + 1);
                return;
            }
        }
        calls << call;
    }
};

}  // namespace testing
