#pragma once

#include "platform/shared_runtime.h"
#include "platform/twips.h"
#include "windows/button_keys.h"

namespace windows {
class Form1;
class FrmSplash;
}  // namespace windows

namespace platform::web {

// The runtime services on a web page: the windows are elements of the page's
// document, drawn and wired up by the functions in page.js.
class WebRuntime : public SharedRuntime {
public:
    // Builds the main window on the page, runs Form1's load handler and shows it.
    // From here on the page's events go to this game's handlers (page_events.cpp),
    // which must live as long as the game is on the page.
    void start(windows::Form1& form1, windows::FrmSplash& frmSplash);
    // The game last started on the page.
    static WebRuntime& onPage() { return *onPage_; }
    windows::Form1& form1() { return *form1_; }
    windows::FrmSplash& frmSplash() { return *frmSplash_; }
    // The keys of whichever of the page's buttons has the keyboard.
    windows::ButtonKeys& buttonKeys() { return buttonKeys_; }
    // The resolution the windows are laid out at: the designed one, or the least
    // above it at which the page's words lie whole in their controls.
    int dpi() const { return dpi_; }
    // The page has chosen a new resolution, as its words changed size: the windows
    // are laid out at it, the game and its windows as they were.
    void relayOut(int dpi);

    void repaintPanel(board::Panel panel) override;
    void cursorMoved(board::Panel from, board::Panel to) override;
    // A modal dialog element: the page keeps every other input from the game while
    // it shows. A page's script cannot wait for it, so this returns at once.
    void messageBox(std::string_view text, std::string_view title) override;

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
    static inline WebRuntime* onPage_ = nullptr;
    windows::Form1* form1_ = nullptr;
    windows::FrmSplash* frmSplash_ = nullptr;
    windows::ButtonKeys buttonKeys_;
    int dpi_ = kDesignedDpi;
};

}  // namespace platform::web
