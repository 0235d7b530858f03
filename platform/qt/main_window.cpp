#include "platform/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QTimer>

#include "platform/qt/convert.h"
#include "platform/qt/grid_widget.h"
#include "platform/qt/title_bar.h"
#include "windows/control_names.h"
#include "windows/form1.h"
#include "windows/form1_menus.h"

namespace platform::qt {
namespace {

// The application's style, but Alt alone takes the menu bar and the arrow keys
// and Return then work the menus, as on Windows: without it a player without a
// mouse could not reach New Game. Most Linux styles leave this off. A disabled
// menu bar does not take Alt: Qt would open its menus all the same.
class KeyboardMenuStyle : public QProxyStyle {
public:
    explicit KeyboardMenuStyle(const QString& key) : QProxyStyle(key) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return widget == nullptr || widget->isEnabled() ? 1 : 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

MainWindow::MainWindow(windows::Form1& form1, std::function<void()> onClose, bool ownTitleBar)
    : onClose_(std::move(onClose))
{
    setObjectName(toQString(windows::kForm1Name));
    setWindowTitle(toQString(windows::kForm1Caption));
    // A fixed-size window: nothing to maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (ownTitleBar)
        drawOwnTitleBar(*this);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(toQString(windows::kTimer1Name));
    timer1_->setInterval(1);
    timer1_->setTimerType(Qt::PreciseTimer);
    connect(timer1_, &QTimer::timeout, this, [&form1] { form1.Timer1_Timer(); });

    grid_ = new GridWidget(form1, this);
    setCentralWidget(grid_);
    buildMenuBar(form1);

    // The window is exactly menu bar plus grid and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::buildMenuBar(windows::Form1& form1)
{
    auto* style = new KeyboardMenuStyle(QApplication::style()->name());
    style->setParent(menuBar());
    menuBar()->setStyle(style);
    // F10 opens the first menu, as it does in the desktop's other programs; Escape
    // leaves it for the menu bar, and the menu bar for the grid, as after Alt. The
    // menu bar's own: a disabled one takes no F10.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), menuBar());
    connect(f10, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(menuBar()->actions().first()); });
    for (const windows::Menu& menu : windows::kForm1MenuBar) {
        QMenu* qmenu = menuBar()->addMenu(toQString(menu.caption));
        qmenu->setObjectName(toQString(menu.name));
        for (const windows::MenuItem& item : menu.items) {
            QAction* action = item.isSeparator() ? qmenu->addSeparator() : qmenu->addAction(toQString(item.caption));
            action->setObjectName(toQString(item.name));
            if (!item.isSeparator())
                connect(action, &QAction::triggered, this, [&form1, click = item.click] { (form1.*click)(); });
        }
    }
}

void MainWindow::setRoomBelow(int pixels)
{
    if (pixels == roomBelow_)
        return;
    QMargins margins = contentsMargins();
    margins.setBottom(margins.bottom() - roomBelow_ + pixels);
    roomBelow_ = pixels;
    setContentsMargins(margins);
    // The fixed size follows now, not at the next layout pass.
    layout()->activate();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    onClose_();
}

}  // namespace platform::qt
