#pragma once

#include <QWidget>

namespace windows {
class FrmSplash;
}

namespace platform::qt {

// frmSplash: the win picture, the words and two buttons, in a window without title bar.
class SplashWindow : public QWidget {
public:
    // `picture` is decoded here, on every load, so the win screen holds it only while it is shown.
    SplashWindow(windows::FrmSplash& frmSplash, const QByteArray& picture, QWidget* mainWindow);
};

}  // namespace platform::qt
