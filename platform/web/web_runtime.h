#pragma once

#include "platform/shared_runtime.h"

namespace windows {
class Form1;
class FrmSplash;
}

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

    void repaintPanel(board::Panel panel) override;
    void cursorMoved(board::Panel from, board::Panel to) override;
    // A modal dialog element: the page keeps every other input from the game while
    // it shows. A page's script cannot wait for it, so this returns at once; every
    // handler that calls it does so as its last step.
    void messageBox(std::string_view text, std::string_view title) override;
    void setTimerEnabled(bool enabled) override;
    void load(Form form) override;
    TwipsRect frame(Form form) override;
    void setFrame(Form form, TwipsRect frame) override;
    void setEnabled(Form form, bool enabled) override;
    void show(Form form) override;
    void setFocus(Form form) override;

protected:
    void unloadSplash() override;
    void end() override;

private:
    static inline WebRuntime* onPage_ = nullptr;
    windows::Form1* form1_ = nullptr;
    windows::FrmSplash* frmSplash_ = nullptr;
    bool splashLoaded_ = false;
};

}  // namespace platform::web
