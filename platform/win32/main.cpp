/*
 * Builds the runtime, then both forms on it, and hands them and the show command to the runtime;
 * exec()'s result is the process's exit code.
 */
#include <windows.h>

#include "platform/win32/win32_runtime.h"
#include "windows/form1.h"
#include "windows/frm_splash.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int showCommand)
{
    platform::win32::Win32Runtime runtime(instance);
    windows::Form1 form1(runtime);
    windows::FrmSplash frmSplash(runtime);
    runtime.start(form1, frmSplash, showCommand);
    return runtime.exec();
}
