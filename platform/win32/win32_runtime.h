#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "platform/shared_runtime.h"
#include "platform/win32/splash_picture.h"

namespace windows {
class Form1;
class FrmSplash;
}

namespace platform::win32 {

class MainWindow;
class SplashWindow;
class Window;

// The runtime services on the plain Win32 API.
class Win32Runtime : public SharedRuntime {
public:
    explicit Win32Runtime(HINSTANCE instance);
    ~Win32Runtime() override;
    Win32Runtime(const Win32Runtime&) = delete;
    Win32Runtime& operator=(const Win32Runtime&) = delete;

    // Creates Form1, runs its load handler and shows it. The handlers must outlive this runtime's message loop.
    void start(windows::Form1& form1, windows::FrmSplash& frmSplash, int showCommand = SW_SHOWNORMAL);
    // Runs the message loop until the program ends; returns the exit status.
    int exec();
    // Handles the messages that are waiting, without waiting for more; the exit
    // status when the program's end is among them.
    std::optional<int> processMessages();

    void repaintPanel(board::Panel panel) override;
    void cursorMoved(board::Panel from, board::Panel to) override;
    void messageBox(std::string_view text, std::string_view title) override;
    void setTimerEnabled(bool enabled) override;
    void load(Form form) override;
    TwipsRect frame(Form form) override;
    void setFrame(Form form, TwipsRect frame) override;
    void setEnabled(Form form, bool enabled) override;
    void show(Form form) override;
    void setFocus(Form form) override;

    MainWindow& mainWindow() { return *mainWindow_; }

protected:
    void unloadSplash() override;
    void end() override;

private:
    void dispatch(MSG& message);
    // The window of `form`; the win screen is loaded on first use.
    Window& window(Form form);

    HINSTANCE instance_;
    SplashPicture splashPicture_;
    windows::FrmSplash* frmSplash_ = nullptr;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<SplashWindow> splash_;
};

}  // namespace platform::win32
