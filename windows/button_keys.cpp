/*
 * Decides which key events press a push button: Return as it goes down, Space as it comes up after
 * going down here.
 */
#include "windows/button_keys.h"

namespace windows {
namespace {

bool chord(const KeyPress& press)
{
    return press.control || press.alt || press.logo;
}

}  // namespace

bool ButtonKeys::keyDown(const KeyPress& press)
{
    if (press.repeat || chord(press))
        return false;
    if (press.key == KeyPress::Key::Space)
        spaceHeld_ = true;
    return press.key == KeyPress::Key::Return;
}

bool ButtonKeys::keyUp(const KeyPress& release)
{
    if (release.repeat || release.key != KeyPress::Key::Space)
        return false;
    // Clearing the flag first means a second release with no new press presses nothing.
    const bool pressed = spaceHeld_;
    spaceHeld_ = false;
    return pressed;
}

}  // namespace windows
