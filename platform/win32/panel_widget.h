#pragma once

#include "board/grid.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/window.h"
#include "windows/panel_look.h"

namespace windows {
class Form1;
}

namespace platform::win32 {

// One panel of the grid: painted from the board, a click goes to its handler.
// Assistive technology sees a check box, checked when red.
class PanelWidget : public Window, public Described {
public:
    static constexpr const wchar_t* kClassName = L"PanelflipPanel";

    PanelWidget(board::Panel panel, windows::Form1& form1, HWND parent, HINSTANCE instance);

    void repaint() { InvalidateRect(handle(), nullptr, FALSE); }
    // How the panel shows now, to the eye and to assistive technology.
    windows::PanelLook look() const;

    std::wstring accessibleName() const override;
    long accessibleRole() const override;
    long accessibleState() const override;
    std::wstring defaultAction() const override { return L"Toggle"; }
    void doDefaultAction() override;

protected:
    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint(HDC dc, const RECT& client) override;

private:
    board::Panel panel_;
    windows::Form1& form1_;
    bool pressed_ = false;
};

}  // namespace platform::win32
