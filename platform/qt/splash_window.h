#pragma once

#include <QPointer>
#include <QWidget>

#include "windows/button_keys.h"

class QKeyEvent;
class QPushButton;

namespace windows {
class FrmSplash;
}

namespace platform::qt {

class SplashPicture;

// What the win screen is made of. Where the window manager places windows (X11,
// Windows), a dialog of the main window: it keeps it above the main window (on
// X11 transient for it), takes the place it is given and hands the focus back
// when it goes. A Wayland client places no window of its own, and the one surface
// it may place, a popup, goes at any press outside it. There the main window draws
// its own title bar, so its surface is its outer rectangle: the win screen is a
// layer over that surface's whole area, moving with it and closed by nothing but
// its buttons. The main window draws its own title bar wherever the win screen is a layer.
enum class WinScreenKind { Dialog, Layer };

// The kind the platform Qt runs on asks for.
WinScreenKind winScreenKindOfPlatform();

// frmSplash: the win picture, the words and two buttons, in a window without title
// bar or as a layer over the main window.
class SplashWindow : public QWidget {
public:
    SplashWindow(windows::FrmSplash& frmSplash, SplashPicture& picture, QWidget* mainWindow, WinScreenKind kind);

    // Play Again takes the keyboard, its focus ring showing.
    void focusFirstButton();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool isLayer() const { return !isWindow(); }
    // Whether a key to one of the buttons was theirs, pressing it if the key says so.
    bool buttonKey(QPushButton& button, const QKeyEvent& event);
    // A layer is modal over its window: what it covers takes no input while it shows.
    void setCoveredEnabled(bool enabled);

    QPushButton* playAgain_;
    QPushButton* quit_;
    windows::ButtonKeys keys_;
    // What had the keyboard before a layer took it, to have it back as a dialog's window would.
    QPointer<QWidget> coveredFocus_;
};

}  // namespace platform::qt
