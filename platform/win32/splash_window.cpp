#include "platform/win32/splash_window.h"

#include <oleacc.h>

#include "platform/win32/convert.h"
#include "platform/win32/key_press.h"
#include "platform/win32/splash_picture.h"
#include "windows/frm_splash.h"

namespace platform::win32 {
namespace {

// Clear of IDOK and IDCANCEL, so that the dialog manager takes neither Enter nor
// Escape as a press of either; Enter is buttonKey()'s.
constexpr int kCommand1Id = 101;
constexpr int kCommand2Id = 102;

}  // namespace

SplashWindow::SplashWindow(windows::FrmSplash& frmSplash, SplashPicture& picture, HWND mainWindow, UINT dpi,
                           HINSTANCE instance)
    : frmSplash_(frmSplash), picture_(picture), dpi_(dpi)
{
    create(kClassName.c_str(), L"", WS_POPUP | WS_CLIPCHILDREN,
           toPixels({0, 0, windows::kSplashClientWidth, windows::kSplashClientHeight}, dpi), mainWindow, nullptr,
           instance);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi);
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);
    // Created in tab order: the words, then Play Again, then Quit.
    addControl(L"STATIC", toWide(windows::kLabel1Caption).c_str(), SS_CENTER, toPixels(windows::kLabel1Rect, dpi), 0);
    // Each tells when it loses the keyboard (BS_NOTIFY), which ends a press of Space begun on it.
    addControl(L"BUTTON", toWide(windows::kCommand1Caption).c_str(), BS_PUSHBUTTON | BS_NOTIFY | WS_TABSTOP,
               toPixels(windows::kCommand1Rect, dpi), kCommand1Id);
    addControl(L"BUTTON", toWide(windows::kCommand2Caption).c_str(), BS_PUSHBUTTON | BS_NOTIFY | WS_TABSTOP,
               toPixels(windows::kCommand2Rect, dpi), kCommand2Id);
}

SplashWindow::~SplashWindow()
{
    // The controls use the font until they are gone.
    destroy();
    DeleteObject(font_);
}

void SplashWindow::addControl(const wchar_t* kind, const wchar_t* text, DWORD style, const RECT& place, int id)
{
    HWND control = CreateWindowExW(0, kind, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                                   place.right - place.left, place.bottom - place.top, handle(),
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void SplashWindow::focusFirstButton()
{
    SetFocus(GetDlgItem(handle(), kCommand1Id));
    // Windows hides focus rings until the first key; a player who won with the
    // keyboard goes on with it, so the ring shows from the start.
    SendMessageW(handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

// A button of its own answers Space however the key came to be down, and its
// auto-repeats and release too; Enter it leaves to the dialog manager. Here both
// go by the rule every back end keeps.
bool SplashWindow::buttonKey(const MSG& message)
{
    const bool down = message.message == WM_KEYDOWN;
    if (!down && message.message != WM_KEYUP)
        return false;
    const int id = GetDlgCtrlID(message.hwnd);
    if (GetParent(message.hwnd) != handle() || (id != kCommand1Id && id != kCommand2Id))
        return false;
    const windows::KeyPress key = keyPress(message.message, message.wParam, message.lParam);
    if (key.key != windows::KeyPress::Key::Space && key.key != windows::KeyPress::Key::Return)
        return false;
    const bool pressed = down ? keys_.keyDown(key) : keys_.keyUp(key);
    SendMessageW(message.hwnd, BM_SETSTATE, keys_.held() ? TRUE : FALSE, 0);
    // The last thing done here: Play Again destroys this window.
    if (pressed)
        SendMessageW(handle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(message.hwnd));
    return true;
}

std::wstring SplashWindow::accessibleName() const
{
    return toWide(windows::kLabel1Caption);
}

std::wstring SplashWindow::accessibleDescription() const
{
    return toWide(windows::kImage1Description);
}

long SplashWindow::accessibleRole() const
{
    return ROLE_SYSTEM_ALERT;
}

LRESULT SplashWindow::message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_KILLFOCUS) {
            keys_.focusLeft();
            SendMessageW(reinterpret_cast<HWND>(lParam), BM_SETSTATE, FALSE, 0);
        } else if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kCommand1Id)
            frmSplash_.Command1_Click();
        else if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kCommand2Id)
            frmSplash_.Command2_Click();
        return 0;
    case WM_CLOSE:
        // Closed through the window system (Alt+F4): hidden, and shown again at the next win.
        ShowWindow(handle(), SW_HIDE);
        return 0;
    default: return Window::message(message, wParam, lParam);
    }
}

void SplashWindow::paint(HDC dc, const RECT& client)
{
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const RECT image = toPixels(windows::kImage1Rect, dpi_);
    const int width = image.right - image.left;
    const int height = image.bottom - image.top;
    if (HBITMAP bitmap = picture_.drawnAt(width, height)) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        // Wider than the window: the right edge falls outside and is clipped.
        BitBlt(dc, image.left, image.top, width, height, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
}

}  // namespace platform::win32
