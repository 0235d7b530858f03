#include "platform/win32/panel_widget.h"

#include <oleacc.h>

#include <string>

#include "platform/win32/convert.h"
#include "windows/form1.h"
#include "windows/grid_line.h"

namespace platform::win32 {

PanelWidget::PanelWidget(board::Panel panel, windows::Form1& form1, HWND parent, HINSTANCE instance)
    : panel_(panel), form1_(form1)
{
    // Placed when the main window lays itself out at its DPI.
    create(kClassName, (L"Picture" + std::to_wstring(panel)).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, {},
           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(panel)), instance);
}

LRESULT PanelWidget::message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // A click is a left press and release on the same panel, as with a button.
    case WM_LBUTTONDOWN:
        pressed_ = true;
        SetCapture(handle());
        return 0;
    case WM_LBUTTONUP: {
        RECT client;
        GetClientRect(handle(), &client);
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const bool click = pressed_ && PtInRect(&client, at);
        pressed_ = false;
        ReleaseCapture();
        if (click)
            form1_.Picture_Click(panel_);
        return 0;
    }
    default:
        return Window::message(message, wParam, lParam);
    }
}

namespace {

// A frame `thickness` pixels wide just inside `rect`.
void fillFrame(HDC dc, RECT rect, int thickness, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    for (int ring = 0; ring < thickness; ++ring) {
        FrameRect(dc, &rect, brush);
        InflateRect(&rect, -1, -1);
    }
    DeleteObject(brush);
}

board::Rgb systemRgb(int index)
{
    const COLORREF colour = GetSysColor(index);
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

}  // namespace

void PanelWidget::paint(HDC dc, const RECT& client)
{
    HBRUSH fill = CreateSolidBrush(toColorRef(form1_.board().colour(panel_)));
    FillRect(dc, &client, fill);
    DeleteObject(fill);
    // A one-pixel outline; neighbours overlap by that pixel, so the grid lines are single.
    const board::Rgb line =
        windows::gridLineColour(systemRgb(COLOR_BTNFACE), systemRgb(COLOR_BTNSHADOW), systemRgb(COLOR_BTNTEXT));
    fillFrame(dc, client, 1, RGB(line.red, line.green, line.blue));
    if (focused() && form1_.cursor().shown()) {
        const RECT inside{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
        const int ring = toPixels(windows::kCursorRingWidth, GetDpiForWindow(handle()));
        fillFrame(dc, inside, ring, GetSysColor(COLOR_HIGHLIGHT));
    }
}

bool PanelWidget::focused() const
{
    return form1_.cursor().panel() == panel_ && GetFocus() == GetParent(handle());
}

std::wstring PanelWidget::accessibleName() const
{
    return toWide(windows::panelName(panel_));
}

long PanelWidget::accessibleRole() const
{
    return ROLE_SYSTEM_CHECKBUTTON;
}

long PanelWidget::accessibleState() const
{
    long state = STATE_SYSTEM_FOCUSABLE;
    if (form1_.board().colour(panel_) == board::Colour::Red)
        state |= STATE_SYSTEM_CHECKED;
    if (focused())
        state |= STATE_SYSTEM_FOCUSED;
    return state;
}

void PanelWidget::doDefaultAction()
{
    form1_.Picture_Click(panel_);
}

}  // namespace platform::win32
