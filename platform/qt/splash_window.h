#pragma once

#include <QWidget>

namespace windows {
class FrmSplash;
}

namespace platform::qt {

class SplashPicture;

// frmSplash: the win picture, the words and two buttons, in a window without title bar.
class SplashWindow : public QWidget {
public:
    SplashWindow(windows::FrmSplash& frmSplash, SplashPicture& picture, QWidget* mainWindow);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform::qt
