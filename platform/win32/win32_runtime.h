#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "platform/shared_runtime.h"
#include "platform/win32/splash_picture.h"

namespace windows {
class Form1;
class FrmSplash;
}  // namespace windows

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

    MainWindow& mainWindow() { return *mainWindow_; }

protected:
    void startTimer() override;
    void stopTimer() override;
    void createSplash() override;
    void destroySplash() override;
    TwipsRect windowFrame(Form form) override;
    void placeWindow(Form form, TwipsRect frame) override;
    void enableWindow(Form form, bool enabled) override;
    void showWindow(Form form) override;
    void focusWindow(Form form) override;
    void end() override;

private:
    void dispatch(MSG& message);
    Window& window(Form form);

    HINSTANCE instance_;
    SplashPicture splashPicture_;
    windows::FrmSplash* frmSplash_ = nullptr;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<SplashWindow> splash_;
};

}  // namespace platform::win32
