/*
 * The win screen's buttons, through the runtime: close it and refocus the main window, or end the
 * program.
 */
#include "windows/frm_splash.h"

namespace windows {

using platform::Form;

void FrmSplash::Command1_Click()
{
    runtime_.setEnabled(Form::frmSplash, false);
    runtime_.unload(Form::frmSplash);
    runtime_.setFocus(Form::Form1);
}

void FrmSplash::Command2_Click()
{
    runtime_.endProgram();
}

}  // namespace windows
