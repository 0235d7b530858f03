#include "platform/qt/qt_runtime.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

#include "platform/qt/accessibility.h"
#include "platform/qt/convert.h"
#include "platform/qt/grid_widget.h"
#include "platform/qt/key_press.h"
#include "platform/qt/main_window.h"
#include "platform/qt/panel_widget.h"
#include "platform/qt/splash_window.h"
#include "platform/qt/title_bar.h"
#include "windows/form1.h"

namespace platform::qt {
namespace {

// The game's name on the desktop: its desktop entry and icon are called this.
constexpr auto kAppId = QLatin1String("org.panelflip.Panelflip");

// The game's icon, each size from the hicolor icon theme where the package and
// `cmake --install` put it, in any of the desktop's data folders, else the one
// compiled in. Read by name: a lookup through Qt's icon themes costs 8 ms at
// start-up. The files are decoded only when the window system asks for pixels.
QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        const QString installed =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                   QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
        icon.addFile(installed.isEmpty() ? QStringLiteral(":/panelflip/icon/panelflip-%1.png").arg(size) : installed,
                     QSize(size, size));
    }
    return icon;
}

}  // namespace

QtRuntime::QtRuntime(WinScreenKind winScreenKind) : winScreenKind_(winScreenKind)
{
}

QtRuntime::~QtRuntime() = default;

void QtRuntime::start(windows::Form1& form1, windows::FrmSplash& frmSplash)
{
    // The desktop matches the windows to the installed desktop entry; window
    // managers that do not take the icon from there take it from the window.
    QGuiApplication::setDesktopFileName(kAppId);
    QApplication::setWindowIcon(applicationIcon());
    installAccessibility();
    // Held keys are told apart from the first key on.
    keyRepeats();
    frmSplash_ = &frmSplash;
    // A layer covers exactly the main window's surface, which is its outer
    // rectangle only where the window draws its own title bar.
    mainWindow_ = std::make_unique<MainWindow>(
        form1, [this] { endProgram(); }, winScreenKind_ == WinScreenKind::Layer);
    form1.Form_Load();
    mainWindow_->show();
}

void QtRuntime::repaintPanel(board::Panel panel)
{
    PanelWidget& widget = mainWindow_->grid().panelWidget(panel);
    widget.update();
    announceColourChange(&widget);
}

void QtRuntime::cursorMoved(board::Panel from, board::Panel to)
{
    GridWidget& grid = mainWindow_->grid();
    grid.followCursor();
    grid.panelWidget(from).update();
    grid.panelWidget(to).update();
}

void QtRuntime::messageBox(std::string_view text, std::string_view title)
{
    QString body = toQString(text);
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, toQString(title), body, QMessageBox::Ok, mainWindow_.get());
    box.setTextFormat(Qt::PlainText);
    drawOwnTitleBarOnWayland(box);
    box.exec();
}

void QtRuntime::startTimer()
{
    mainWindow_->timer1().start();
}

void QtRuntime::stopTimer()
{
    mainWindow_->timer1().stop();
}

void QtRuntime::createSplash()
{
    splash_ = new SplashWindow(*frmSplash_, splashPicture_, mainWindow_.get(), winScreenKind_);
}

void QtRuntime::destroySplash()
{
    // Unloading usually comes from a click on the window's own button, so the
    // widget is hidden now and deleted once that click has returned.
    splash_->hide();
    splash_->deleteLater();
    splash_.clear();
    mainWindow_->setRoomBelow(0);
}

TwipsRect QtRuntime::windowFrame(Form form)
{
    const QWidget& target = window(form);
    if (!target.isWindow())
        return toTwips(QRect(target.mapToGlobal(QPoint(0, 0)), target.size()));
    return toTwips(target.frameGeometry());
}

void QtRuntime::placeWindow(Form form, TwipsRect frame)
{
    QWidget& target = window(form);
    if (!target.isWindow()) {
        placeLayer(target, toPixels(frame));
        return;
    }
    // The window manager's frame is known only once a window is shown; a window
    // not shown yet is placed as if it had none, as the frameless win screen has.
    QMargins border;
    if (target.isVisible()) {
        const QRect outer = target.frameGeometry();
        const QRect inner = target.geometry();
        border = {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                  outer.bottom() - inner.bottom()};
    }
    target.setGeometry(toPixels(frame).marginsRemoved(border));
}

// A layer lies in the main window's surface, which grows at the bottom when the
// layer reaches further down: the least change that shows all of it.
void QtRuntime::placeLayer(QWidget& layer, QRect onScreen)
{
    const QRect inWindow = onScreen.translated(-mainWindow_->mapToGlobal(QPoint(0, 0)));
    mainWindow_->setRoomBelow(std::max(0, inWindow.bottom() + 1 - mainWindow_->heightWithoutRoom()));
    layer.setGeometry(inWindow);
}

void QtRuntime::enableWindow(Form form, bool enabled)
{
    window(form).setEnabled(enabled);
}

void QtRuntime::showWindow(Form form)
{
    QWidget& target = window(form);
    target.show();
    target.raise();
    target.activateWindow();
    if (form == Form::frmSplash) {
        splash_->focusFirstButton();
        announceAlert(&target);
    }
}

void QtRuntime::focusWindow(Form form)
{
    window(form).activateWindow();
}

void QtRuntime::end()
{
    if (splash_)
        splash_->hide();
    mainWindow_->hide();
    QCoreApplication::exit(0);
}

QWidget& QtRuntime::window(Form form)
{
    if (form == Form::Form1)
        return *mainWindow_;
    return *splash_;
}

}  // namespace platform::qt
