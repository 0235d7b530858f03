#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>

#include "platform/qt/qt_runtime.h"
#include "windows/form1.h"
#include "windows/frm_splash.h"
#include "windows/version.h"

namespace {

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// What Qt says while it opens the display. Held back so that a failure reads as one
// line naming the first problem, rather than Qt's abort and core dump.
QStringList startupMessages;

void holdStartupMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    startupMessages << message.section(QLatin1Char('\n'), 0, 0);
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "panelflip: cannot open the display: %s\n", qPrintable(startupMessages.first()));
        std::_Exit(1);
    }
}

// The game takes no arguments but the two a Linux user expects. Qt's own options
// (-qwindowtitle, -platform, ...) never reach Qt: the game would not be itself.
// Returns the exit status when the command line is answered without playing.
std::optional<int> answerCommandLine(std::span<char* const> arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    const bool alone = arguments.size() == 2;
    if (alone && std::strcmp(arguments[1], "--version") == 0) {
        std::puts("Panelflip " PANELFLIP_VERSION);
        return 0;
    }
    if (alone && std::strcmp(arguments[1], "--help") == 0) {
        std::puts("Usage: panelflip [--help | --version]\n"
                  "A puzzle of 25 panels: a click flips a panel and its neighbours; make them one colour.");
        return 0;
    }
    const bool answerable = std::strcmp(arguments[1], "--help") == 0 || std::strcmp(arguments[1], "--version") == 0;
    const char* refused = answerable ? arguments[2] : arguments[1];
    std::fprintf(stderr, "panelflip: unknown argument '%s': the game takes only --help or --version\n", refused);
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = answerCommandLine({argv, static_cast<std::size_t>(argc)}))
        return *status;
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        std::fputs("panelflip: no display found: set DISPLAY or WAYLAND_DISPLAY to run the game\n", stderr);
        return 1;
    }

    const QtMessageHandler qtHandler = qInstallMessageHandler(holdStartupMessage);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    qInstallMessageHandler(qtHandler);
    for (const QString& message : std::as_const(startupMessages))
        qWarning("%s", qPrintable(message));

    platform::qt::QtRuntime runtime;
    windows::Form1 form1(runtime);
    windows::FrmSplash frmSplash(runtime);
    runtime.start(form1, frmSplash);
    return QApplication::exec();
}
