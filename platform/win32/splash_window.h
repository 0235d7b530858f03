#pragma once

#include <string>

#include "platform/win32/accessibility.h"
#include "platform/win32/convert.h"
#include "platform/win32/window.h"
#include "windows/button_keys.h"
#include "windows/control_names.h"

namespace windows {
class FrmSplash;
}

namespace platform::win32 {

class SplashPicture;

// frmSplash: the win picture, the words and two buttons, in a popup window
// without title bar, owned by the main window so that it stays above it.
// Assistive technology sees an alert named by its words and described by its
// picture, which is painted as the window's background, no object of its own.
class SplashWindow : public Window, public Described {
public:
    static inline const std::wstring kClassName = toWide(windows::kFrmSplashName);

    // Laid out at `dpi`, the main window's.
    SplashWindow(windows::FrmSplash& frmSplash, SplashPicture& picture, HWND mainWindow, UINT dpi, HINSTANCE instance);
    ~SplashWindow() override;
    SplashWindow(const SplashWindow&) = delete;
    SplashWindow& operator=(const SplashWindow&) = delete;

    // Gives Play Again the keyboard focus, as when the window first shows, with its focus ring.
    void focusFirstButton();
    // Takes a key message that goes to one of its buttons and is theirs (Space,
    // Enter), pressing the button if the key says so; the message is then done with.
    bool buttonKey(const MSG& message);

    std::wstring accessibleName() const override;
    std::wstring accessibleDescription() const override;
    long accessibleRole() const override;

protected:
    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint(HDC dc, const RECT& client) override;

private:
    void addControl(const wchar_t* kind, const wchar_t* text, DWORD style, const RECT& place, int id);

    windows::FrmSplash& frmSplash_;
    SplashPicture& picture_;
    UINT dpi_;
    HFONT font_ = nullptr;
    windows::ButtonKeys keys_;
};

}  // namespace platform::win32
