#include "windows/form1.h"

#include <algorithm>

#include "windows/frm_splash.h"

namespace windows {

using board::Colour;
using platform::Form;

void Form1::Form_Load()
{
    runtime_.randomize(runtime_.timeOfDay());
    mnuNew_Click();
}

void Form1::Picture_Click(board::Panel panel)
{
    board_.click(panel);
    coloursChanged(board::toggleSet(panel));
}

void Form1::Grid_KeyDown(GridKey key)
{
    const board::Panel from = cursor_.panel();
    const bool wasShown = cursor_.shown();
    cursor_.press(key);
    if (!wasShown || cursor_.panel() != from)
        runtime_.cursorMoved(from, cursor_.panel());
    if (key == GridKey::Click)
        Picture_Click(cursor_.panel());
}

void Form1::Picture_GotFocus(board::Panel panel)
{
    const board::Panel from = cursor_.panel();
    if (panel == from)
        return;
    cursor_.moveTo(panel);
    runtime_.cursorMoved(from, panel);
}

void Form1::Timer1_Timer()
{
    // A win can only appear when a colour changes, and every change enables the
    // timer again, so an unchanged board costs no ticks.
    runtime_.setTimerEnabled(false);
    if (board_.isAll(Colour::ButtonFace))
        winSequence();
    // Read anew: a win above has dealt a fresh board, which may itself be solved.
    if (board_.isAll(Colour::Red))
        winSequence();
}

void Form1::mnuNew_Click()
{
    board_.deal([this] { return runtime_.rnd(); });
    coloursChanged(board::kPanels);
}

void Form1::mnuQuit_Click()
{
    runtime_.endProgram();
}

void Form1::mnuInstr_Click()
{
    runtime_.messageBox(kInstructionsText, kInstructionsTitle);
}

void Form1::mnuAbout_Click()
{
    runtime_.messageBox(kAboutText, kAboutTitle);
}

void Form1::coloursChanged(std::span<const board::Panel> panels)
{
    for (const board::Panel panel : panels)
        runtime_.repaintPanel(panel);
    runtime_.setTimerEnabled(true);
}

void Form1::winSequence()
{
    runtime_.load(Form::frmSplash);
    // Over the main window's frame. Where that is shorter than the win screen's
    // buttons reach (no window manager: the frame is the bare client area, 300
    // pixels), the win screen grows downward just enough to show them whole.
    platform::TwipsRect cover = runtime_.frame(Form::Form1);
    cover.height = std::max(cover.height, kSplashLeastHeight);
    runtime_.setFrame(Form::frmSplash, cover);
    runtime_.setEnabled(Form::frmSplash, true);
    runtime_.show(Form::frmSplash);
    mnuNew_Click();
}

}  // namespace windows
