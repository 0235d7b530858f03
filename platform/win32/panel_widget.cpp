/*
 * Each panel of the grid is a child window. A left press and release inside it becomes Form1's
 * Picture_Click. The panel paints itself from the PanelLook that windows::lookOf derives from the
 * form, the desktop colours and whether the main window has the focus. Assistive technology gets
 * its name, state and default action from that same look.
 */
#include "platform/win32/panel_widget.h"

#include <oleacc.h>

#include <string>

#include "platform/win32/convert.h"
#include "windows/control_names.h"
#include "windows/form1.h"

namespace platform::win32 {

// The panel's value is the child window id, and its control name is the window text.
PanelWidget::PanelWidget(board::Panel panel, windows::Form1& form1, HWND parent, HINSTANCE instance)
    : panel_(panel), form1_(form1)
{
    // Placed when the main window lays itself out at its DPI.
    create(kClassName, toWide(windows::panelControlName(panel)).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, {},
           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(panel)), instance);
}

LRESULT PanelWidget::message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // A click is a left press and release on the same panel, as with a button.
    case WM_LBUTTONDOWN:
        pressed_ = true;
        // Capture keeps the release coming here even after the mouse leaves the panel, so a
        // release outside is seen and is not a click.
        SetCapture(handle());
        return 0;
    case WM_LBUTTONUP: {
        RECT client;
        GetClientRect(handle(), &client);
        // The signed 16-bit casts keep points left of or above the panel negative under capture,
        // so PtInRect rejects them.
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const bool click = pressed_ && PtInRect(&client, at);
        pressed_ = false;
        ReleaseCapture();
        if (click)
            form1_.Picture_Click(panel_);
        return 0;
    }
    default: return Window::message(message, wParam, lParam);
    }
}

namespace {

// A frame `thickness` pixels wide just inside `rect`.
void fillFrame(HDC dc, RECT rect, int thickness, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    // FrameRect draws a one-pixel ring, and each pass shrinks the rect by one on every side:
    // thickness 3 on a 40-pixel square frames 40, 38 and 36.
    for (int ring = 0; ring < thickness; ++ring) {
        FrameRect(dc, &rect, brush);
        InflateRect(&rect, -1, -1);
    }
    DeleteObject(brush);
}

}  // namespace

windows::PanelLook PanelWidget::look() const
{
    // The main window itself holds the keyboard focus for the grid.
    return windows::lookOf(form1_, panel_, desktopColours(), GetFocus() == GetParent(handle()));
}

void PanelWidget::paint(HDC dc, const RECT& client)
{
    const windows::PanelLook shown = look();
    HBRUSH fill = CreateSolidBrush(toColorRef(shown.fill));
    FillRect(dc, &client, fill);
    DeleteObject(fill);
    const UINT dpi = GetDpiForWindow(handle());
    // Both widths are converted at this panel's own DPI, so the outline and rings follow the
    // monitor.
    const int outline = toPixels(shown.outlineWidthTwips, dpi);
    fillFrame(dc, client, outline, toColorRef(shown.outline));
    if (!shown.ringShown)
        return;
    const int band = toPixels(shown.ringWidthTwips, dpi);
    // The ring bands start just inside the outline; each colour's band lies inside the one before.
    RECT inside{client.left + outline, client.top + outline, client.right - outline, client.bottom - outline};
    for (const windows::Rgb colour : shown.ring) {
        fillFrame(dc, inside, band, toColorRef(colour));
        InflateRect(&inside, -band, -band);
    }
}

std::wstring PanelWidget::accessibleName() const
{
    return toWide(look().name);
}

long PanelWidget::accessibleRole() const
{
    return ROLE_SYSTEM_CHECKBUTTON;
}

long PanelWidget::accessibleState() const
{
    // A panel is always focusable; checked and focused are added from the look.
    const windows::PanelLook described = look();
    long state = STATE_SYSTEM_FOCUSABLE;
    if (described.checked)
        state |= STATE_SYSTEM_CHECKED;
    if (described.focused)
        state |= STATE_SYSTEM_FOCUSED;
    return state;
}

void PanelWidget::doDefaultAction()
{
    // The default action does what a click does.
    form1_.Picture_Click(panel_);
}

}  // namespace platform::win32
