#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include "platform/qt/qt_runtime.h"
#include "windows/form1.h"
#include "windows/frm_splash.h"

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

}  // namespace

int main(int argc, char* argv[])
{
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        std::fputs("panelflip: no display found: set DISPLAY or WAYLAND_DISPLAY to run the game\n", stderr);
        return 1;
    }

    const QtMessageHandler qtHandler = qInstallMessageHandler(holdStartupMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    // Lets the desktop match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.panelflip.Panelflip"));
    for (const QString& message : std::as_const(startupMessages))
        qWarning("%s", qPrintable(message));

    platform::qt::QtRuntime runtime;
    windows::Form1 form1(runtime);
    windows::FrmSplash frmSplash(runtime);
    runtime.start(form1, frmSplash);
    return QApplication::exec();
}
