#include "platform/win32/panel_widget.h"

#include <string>

#include "platform/win32/convert.h"
#include "windows/form1.h"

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

void PanelWidget::paint(HDC dc, const RECT& client)
{
    HBRUSH fill = CreateSolidBrush(toColorRef(form1_.board().colour(panel_)));
    FillRect(dc, &client, fill);
    DeleteObject(fill);
    // A one-pixel outline; neighbours overlap by that pixel, so the grid lines are single.
    FrameRect(dc, &client, GetSysColorBrush(COLOR_BTNSHADOW));
}

}  // namespace platform::win32
