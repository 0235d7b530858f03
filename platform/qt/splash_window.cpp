#include "platform/qt/splash_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/convert.h"
#include "platform/qt/splash_picture.h"
#include "platform/qt/wayland.h"
#include "windows/frm_splash.h"

namespace platform::qt {
namespace {

QPushButton* addButton(QWidget* window, const char* name, std::string_view caption, TwipsRect rect)
{
    auto* button = new QPushButton(toQString(caption), window);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(toPixels(rect));
    // Neither button answers Enter unless it has the focus.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

WinScreenKind winScreenKindOfPlatform()
{
    return onWayland() ? WinScreenKind::Popup : WinScreenKind::Dialog;
}

SplashWindow::SplashWindow(windows::FrmSplash& frmSplash, SplashPicture& picture, QWidget* mainWindow,
                           WinScreenKind kind)
    : QWidget(mainWindow, (kind == WinScreenKind::Popup ? Qt::Popup : Qt::Dialog) | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Assistive technology announces the window as an alert by this name.
    setAccessibleName(toQString(windows::kLabel1Caption));
    resize(toPixels(windows::kSplashClientWidth), toPixels(windows::kSplashClientHeight));

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(toPixels(windows::kImage1Rect));
    image->setPixmap(picture.stretchedTo(image->size(), devicePixelRatioF()));
    image->setAccessibleName(toQString(windows::kImage1Description));

    auto* label = new QLabel(toQString(windows::kLabel1Caption), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(toPixels(windows::kLabel1Rect));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Created in tab order, so Play Again takes the focus first.
    playAgain_ = addButton(this, "Command1", windows::kCommand1Caption, windows::kCommand1Rect);
    QPushButton* quit = addButton(this, "Command2", windows::kCommand2Caption, windows::kCommand2Rect);
    playAgain_->installEventFilter(this);
    connect(playAgain_, &QPushButton::clicked, this, [&frmSplash] { frmSplash.Command1_Click(); });
    connect(quit, &QPushButton::clicked, this, [&frmSplash] { frmSplash.Command2_Click(); });
}

// A popup takes the keyboard but gives it to no button of its own accord.
void SplashWindow::focusFirstButton()
{
    playAgain_->setFocus(Qt::OtherFocusReason);
}

// Escape closes a popup in Qt; the win screen stays until Play Again or Quit,
// whichever kind of window it is.
void SplashWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        return;
    QWidget::keyPressEvent(event);
}

// Play Again shows its focus ring from the moment the window appears, not only
// after a first Tab: a player who won with the keyboard goes on with it. Qt draws
// rings only in windows where the keyboard moved the focus, so this one says so.
bool SplashWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        setAttribute(Qt::WA_KeyboardFocusChange);
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform::qt
