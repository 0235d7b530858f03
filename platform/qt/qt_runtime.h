/*
 * QtRuntime carries out SharedRuntime's window, timer and win-screen primitives with Qt 6 Widgets.
 * The win screen's kind defaults to what the platform asks for. The splash picture outlives each
 * win screen, so a later win reuses the pixmap already drawn. The runtime owns the main window
 * outright. The win screen is only watched through a QPointer, because it is a child of the main
 * window and Qt may delete it with its parent.
 */
#pragma once

#include <QPointer>

#include <memory>

#include "platform/qt/splash_picture.h"
#include "platform/qt/splash_window.h"
#include "platform/shared_runtime.h"

class QRect;
class QWidget;

namespace windows {
class Form1;
class FrmSplash;
}  // namespace windows

namespace platform::qt {

class MainWindow;

// The runtime services on Qt 6 Widgets.
class QtRuntime : public SharedRuntime {
public:
    explicit QtRuntime(WinScreenKind winScreenKind = winScreenKindOfPlatform());
    ~QtRuntime() override;
    QtRuntime(const QtRuntime&) = delete;
    QtRuntime& operator=(const QtRuntime&) = delete;

    // Creates Form1, runs its load handler and shows it. The handlers must outlive this runtime's event loop.
    void start(windows::Form1& form1, windows::FrmSplash& frmSplash);

    void repaintPanel(board::Panel panel) override;
    void cursorMoved(board::Panel from, board::Panel to) override;
    void messageBox(std::string_view text, std::string_view title) override;

    // Dereferences mainWindow_ without a check, so it may only be called once the main window
    // exists.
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
    QWidget& window(Form form);
    void placeLayer(QWidget& layer, QRect onScreen);

    // Kept across wins, so each new win screen gets the pixmap drawn for an earlier one of the
    // same size.
    SplashPicture splashPicture_;
    WinScreenKind winScreenKind_;
    // Not owned; it stays nullptr until the runtime is given the handlers.
    windows::FrmSplash* frmSplash_ = nullptr;
    std::unique_ptr<MainWindow> mainWindow_;
    // Turns null by itself once Qt deletes the widget, so a win screen destroyed with its parent
    // is never left dangling.
    QPointer<SplashWindow> splash_;
};

}  // namespace platform::qt
