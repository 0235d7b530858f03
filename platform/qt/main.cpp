#include <QApplication>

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

// Qt aborts with a core dump when it cannot open its platform; a player deserves one line instead.
void reportFatalStartupError(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const QByteArray text = message.section(QLatin1Char('\n'), 0, 0).toLocal8Bit();
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "panelflip: cannot open the display: %s\n", text.constData());
        std::_Exit(1);
    }
    std::fprintf(stderr, "%s\n", text.constData());
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        std::fputs("panelflip: no display found: set DISPLAY or WAYLAND_DISPLAY to run the game\n", stderr);
        return 1;
    }

    const QtMessageHandler qtHandler = qInstallMessageHandler(reportFatalStartupError);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);

    platform::qt::QtRuntime runtime;
    windows::Form1 form1(runtime);
    windows::FrmSplash frmSplash(runtime);
    runtime.start(form1, frmSplash);
    return QApplication::exec();
}
