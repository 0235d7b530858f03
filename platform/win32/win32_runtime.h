#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "platform/shared_runtime.h"

namespace windows {
class Form1;
class FrmSplash;
}

namespace platform::win32 {

class SplashPicture;

// The runtime services on the plain Win32 API.
class Win32Runtime : public SharedRuntime {
public:
    explicit Win32Runtime(HINSTANCE instance);
    ~Win32Runtime() override;
    Win32Runtime(const Win32Runtime&) = delete;
    Win32Runtime& operator=(const Win32Runtime&) = delete;

    // Creates Form1, runs its load handler, shows it and runs the message loop until the program ends.
    int run(windows::Form1& form1, windows::FrmSplash& frmSplash, int showCommand);

    void repaintPanel(board::Panel panel) override;
    void messageBox(std::string_view text, std::string_view title) override;
    void setTimerEnabled(bool enabled) override;
    void load(Form form) override;
    void unload(Form form) override;
    TwipsRect frame(Form form) override;
    void setFrame(Form form, TwipsRect frame) override;
    void setEnabled(Form form, bool enabled) override;
    void show(Form form) override;
    void setFocus(Form form) override;
    void endProgram() override;

private:
    static LRESULT CALLBACK form1Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK panelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK splashProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void registerClasses();
    void createForm1();
    void layoutForm1();
    void createSplash();
    LRESULT form1Message(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT panelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT splashMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void paintPanel(HWND panel);
    void paintSplash();
    HWND window(Form form);
    UINT dpi() const;
    int pixels(int twips) const;

    HINSTANCE instance_;
    windows::Form1* form1_ = nullptr;
    windows::FrmSplash* frmSplash_ = nullptr;
    HWND form1Window_ = nullptr;
    HWND splashWindow_ = nullptr;
    std::array<HWND, board::kPanelCount> panels_{};
    HWND pressedPanel_ = nullptr;
    HFONT font_ = nullptr;
    std::unique_ptr<SplashPicture> splashPicture_;
};

}  // namespace platform::win32
