/*
 * Answers --help and --version before Qt starts, refuses arguments Qt leaves over, then builds the
 * runtime and both forms and hands control to Qt's event loop.
 */
#include <QApplication>

#include <optional>

#include "platform/qt/command_line.h"
#include "platform/qt/qt_runtime.h"
#include "platform/qt/start_up.h"
#include "windows/form1.h"
#include "windows/frm_splash.h"

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = platform::qt::answerCommandLine({argv, static_cast<std::size_t>(argc)}))
        return *status;
    platform::qt::checkBeforeStart();
    QApplication app(argc, argv);
    // QApplication has already taken its own options out of the arguments.
    if (const std::optional<int> status = platform::qt::refuseLeftOverArguments(QCoreApplication::arguments()))
        return *status;
    platform::qt::checkDisplay();

    platform::qt::QtRuntime runtime;
    windows::Form1 form1(runtime);
    windows::FrmSplash frmSplash(runtime);
    runtime.start(form1, frmSplash);
    platform::qt::endStartUp();
    return QApplication::exec();
}
