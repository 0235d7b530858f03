// The runtime contract on the Win32 back end, under Wine.

#include "contract/runtime_contract.h"
#include "contract/win32_driver.h"

using namespace fixtures;

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, RuntimeContract, Win32Driver);
