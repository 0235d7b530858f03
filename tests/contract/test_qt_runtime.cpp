// The runtime contract on the Qt back end, offscreen: with the win screen as the
// dialog X11 gets, and as the layer over the main window Wayland gets.

#include <QApplication>

#include "contract/qt_driver.h"
#include "contract/runtime_contract.h"

using namespace fixtures;

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, RuntimeContract, QtDrivers);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
