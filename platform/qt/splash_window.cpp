#include "platform/qt/splash_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/convert.h"
#include "platform/qt/key_press.h"
#include "platform/qt/splash_picture.h"
#include "platform/qt/wayland.h"
#include "windows/control_names.h"
#include "windows/frm_splash.h"

namespace platform::qt {
namespace {

QPushButton* addButton(QWidget* window, std::string_view name, std::string_view caption, TwipsRect rect)
{
    auto* button = new QPushButton(toQString(caption), window);
    button->setObjectName(toQString(name));
    button->setGeometry(toPixels(rect));
    // Neither is a default button: Enter presses only the one with the focus.
    button->setAutoDefault(false);
    // Its keys are the window's (SplashWindow::buttonKey).
    button->installEventFilter(window);
    return button;
}

}  // namespace

WinScreenKind winScreenKindOfPlatform()
{
    return onWayland() ? WinScreenKind::Layer : WinScreenKind::Dialog;
}

SplashWindow::SplashWindow(windows::FrmSplash& frmSplash, SplashPicture& picture, QWidget* mainWindow,
                           WinScreenKind kind)
    : QWidget(mainWindow, kind == WinScreenKind::Layer ? Qt::Widget : Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(toQString(windows::kFrmSplashName));
    // Assistive technology announces the window as an alert by this name.
    setAccessibleName(toQString(windows::kLabel1Caption));
    resize(toPixels(windows::kSplashClientWidth), toPixels(windows::kSplashClientHeight));

    auto* image = new QLabel(this);
    image->setObjectName(toQString(windows::kImage1Name));
    image->setGeometry(toPixels(windows::kImage1Rect));
    image->setPixmap(picture.drawnAt(image->size(), devicePixelRatioF()));
    image->setAccessibleName(toQString(windows::kImage1Description));

    auto* label = new QLabel(toQString(windows::kLabel1Caption), this);
    label->setObjectName(toQString(windows::kLabel1Name));
    label->setGeometry(toPixels(windows::kLabel1Rect));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Created in tab order, so Play Again takes the focus first.
    playAgain_ = addButton(this, windows::kCommand1Name, windows::kCommand1Caption, windows::kCommand1Rect);
    quit_ = addButton(this, windows::kCommand2Name, windows::kCommand2Caption, windows::kCommand2Rect);
    connect(playAgain_, &QPushButton::clicked, this, [&frmSplash] { frmSplash.Command1_Click(); });
    connect(quit_, &QPushButton::clicked, this, [&frmSplash] { frmSplash.Command2_Click(); });
    // A layer paints its whole area, the style's window colour where nothing else is.
    setAutoFillBackground(true);
}

// Neither kind gives the keyboard to a button of its own accord.
void SplashWindow::focusFirstButton()
{
    playAgain_->setFocus(Qt::OtherFocusReason);
}

// The win screen stays until Play Again or Quit: Escape, which closes dialogs, does nothing.
void SplashWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        return;
    QWidget::keyPressEvent(event);
}

// What comes to either button.
bool SplashWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto& button = static_cast<QPushButton&>(*watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Play Again shows its focus ring from the moment the window appears, not
        // only after a first Tab: a player who won with the keyboard goes on with
        // it. Qt draws rings only in windows where the keyboard moved the focus,
        // so this one says so.
        setAttribute(Qt::WA_KeyboardFocusChange);
        break;
    case QEvent::FocusOut:
        keys_.focusLeft();
        button.setDown(false);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return buttonKey(button, static_cast<const QKeyEvent&>(*event));
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// Space and Enter on a button go by the rule every back end keeps, not by Qt's
// own, which takes Enter only on default buttons; the other keys go on to Qt.
bool SplashWindow::buttonKey(QPushButton& button, const QKeyEvent& event)
{
    const windows::KeyPress key = keyPress(event);
    if (key.key != windows::KeyPress::Key::Space && key.key != windows::KeyPress::Key::Return)
        return false;
    const bool pressed = event.type() == QEvent::KeyPress ? keys_.keyDown(key) : keys_.keyUp(key);
    button.setDown(keys_.held());
    // The last thing done here: Play Again unloads this window.
    if (pressed)
        button.click();
    return true;
}

void SplashWindow::showEvent(QShowEvent* event)
{
    if (isLayer()) {
        raise();
        coveredFocus_ = parentWidget()->focusWidget();
        setCoveredEnabled(false);
    }
    QWidget::showEvent(event);
}

void SplashWindow::hideEvent(QHideEvent* event)
{
    if (isLayer()) {
        setCoveredEnabled(true);
        if (coveredFocus_)
            coveredFocus_->setFocus(Qt::OtherFocusReason);
    }
    QWidget::hideEvent(event);
}

// Tab and Shift+Tab go from button to button and never out of a layer into the window it covers.
bool SplashWindow::focusNextPrevChild(bool next)
{
    if (!isLayer())
        return QWidget::focusNextPrevChild(next);
    (playAgain_->hasFocus() ? quit_ : playAgain_)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// The title bar, the menu bar with its Alt key, and the grid.
void SplashWindow::setCoveredEnabled(bool enabled)
{
    for (QWidget* covered : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (covered != this && !covered->isWindow())
            covered->setEnabled(enabled);
}

}  // namespace platform::qt
