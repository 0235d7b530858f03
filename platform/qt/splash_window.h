#pragma once

#include <QWidget>

class QPushButton;

namespace windows {
class FrmSplash;
}

namespace platform::qt {

class SplashPicture;

// The kind of window the win screen is. Where the window manager places windows
// (X11, Windows), a dialog of the main window: it keeps it above the main window
// (on X11 transient for it), takes the place it is given and hands the focus back
// when it goes. A Wayland client cannot place a window of its own; a popup is the
// one surface it places, against its parent, and the compositor moves it with the
// main window. (Qt makes the popup of a window shown just after a click or a key,
// as a win always is.)
enum class WinScreenKind { Dialog, Popup };

// The kind the platform Qt runs on asks for.
WinScreenKind winScreenKindOfPlatform();

// frmSplash: the win picture, the words and two buttons, in a window without title bar.
class SplashWindow : public QWidget {
public:
    SplashWindow(windows::FrmSplash& frmSplash, SplashPicture& picture, QWidget* mainWindow, WinScreenKind kind);

    // Play Again takes the keyboard, its focus ring showing.
    void focusFirstButton();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* playAgain_;
};

}  // namespace platform::qt
