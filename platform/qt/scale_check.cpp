#include "platform/qt/scale_check.h"

#include <QScreen>
#include <QString>

#include <array>
#include <cstdlib>
#include <string>

#include "platform/qt/fail.h"
#include "platform/twips.h"

namespace platform::qt {
namespace {

// How large the window may be shown and still be seen and played: 0.5 to 8 times
// the designed size (at 8, about 2600 by 2400 pixels). Text may shrink further
// before the menus become unreadable: at a quarter, a menu's letters are about
// three pixels tall.
constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 8.0;
constexpr double kSmallestTextScale = 0.25;
// The settings by which a player scales a Qt program.
constexpr std::array kScaleSettings{"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                                    "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_ENABLE_HIGHDPI_SCALING"};

// The scale settings named as the player set them, for a refusal to quote.
std::string scaleSettings()
{
    std::string named;
    for (const char* name : kScaleSettings) {
        if (const char* value = std::getenv(name))
            named += std::string(named.empty() ? "" : " ") + name + "=" + value;
    }
    return named.empty() ? "the screen's own scale" : named;
}

std::string scaleRange(double lowest)
{
    return QString::number(lowest).toStdString() + " to " + QString::number(kLargestScale).toStdString();
}

}  // namespace

// The scale is judged as Qt has read the settings, all of them together: a value
// Qt ignores does no harm, and two settings each within bounds can multiply
// beyond them. The window scales with the screen's pixel ratio; text scales with
// that and with the font resolution as well.
void checkScale(const QScreen& screen)
{
    const double window = screen.devicePixelRatio();
    const double text = window * screen.logicalDotsPerInch() / kDesignedDpi;
    // Written so that a ratio that is not a number fails too.
    if (!(window >= kSmallestScale && window <= kLargestScale))
        fail(scaleSettings() + " would show the window at " + QString::number(window).toStdString() +
             " times its size; the game plays from " + scaleRange(kSmallestScale));
    if (!(text >= kSmallestTextScale && text <= kLargestScale))
        fail(scaleSettings() + " would show text at " + QString::number(text).toStdString() +
             " times its size; the game's text reads from " + scaleRange(kSmallestTextScale));
}

}  // namespace platform::qt
