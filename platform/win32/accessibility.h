#pragma once

#include <windows.h>

#include <string>

namespace platform::win32 {

// What assistive technology is told of a window's client area beyond what the
// system's own description of it says (place, parent, children, focus).
class Described {
public:
    virtual ~Described() = default;

    virtual std::wstring accessibleName() const = 0;
    // One of the ROLE_SYSTEM_ values.
    virtual long accessibleRole() const = 0;
    // STATE_SYSTEM_ bits added to the system's own.
    virtual long accessibleState() const { return 0; }
    // What there is to see beyond the name, empty where the system's is kept.
    virtual std::wstring accessibleDescription() const { return {}; }
    // The default action's name, empty where the system's is kept.
    virtual std::wstring defaultAction() const { return {}; }
    virtual void doDefaultAction() {}
};

// Answers WM_GETOBJECT for the client area of `window`, whose Window object is `Described`.
LRESULT answerGetObject(HWND window, WPARAM wParam, LPARAM lParam);

// Tells assistive technology of a change to the client area of `window`: one of the EVENT_ values.
void announce(DWORD event, HWND window);

}  // namespace platform::win32
