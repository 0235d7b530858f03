// The win screen as a layer over the main window, as Wayland gets it: what only
// the Qt back end does besides the runtime contract.

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "contract/qt_driver.h"

using namespace fixtures;

namespace {

// Alt does not take the menu bar under the layer: Qt would open its menus all the same.
TEST(QtLayer, AltLeavesTheMenuBarUnderIt)
{
    AsLayer game;
    game.start(kOneClickFromRed);
    game.script(kNext);
    game.click(7);
    ASSERT_TRUE(game.runUntil([&game] { return game.winScreenShown() && !game.winScreenFocus().empty(); }));
    QTest::keyPress(game.mainWindow().windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(game.mainWindow().windowHandle(), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(game.mainWindow().menuBar()->activeAction(), nullptr) << "Alt took the menu bar";
}

// Where the layer must reach below the main window's bottom, to show its buttons
// whole, the window grows by that much while it shows.
TEST(QtLayer, ReachingBelowTheMainWindowGrowsItWhileShown)
{
    using platform::Form;
    AsLayer game;
    game.start(kNext);
    platform::Runtime& runtime = game.runtime();
    const platform::TwipsRect frame = runtime.frame(Form::Form1);
    const platform::TwipsRect taller{frame.left, frame.top, frame.width, frame.height + 300};
    runtime.load(Form::frmSplash);
    runtime.setFrame(Form::frmSplash, taller);
    runtime.show(Form::frmSplash);
    EXPECT_EQ(runtime.frame(Form::frmSplash), taller);
    EXPECT_EQ(runtime.frame(Form::Form1), taller);
    runtime.unload(Form::frmSplash);
    EXPECT_EQ(runtime.frame(Form::Form1), frame);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
