// Compiled into the tests of the windows and the game screen: every test
// there finds the windows in the window family table, as start-up puts them.
#include <gtest/gtest.h>

#include "state/window_families.h"
#include "ui/windows/window_family_table.h"

namespace {
class WindowsInstalled : public testing::Environment {
public:
    void SetUp() override { GetWindowFamilies() = BuildWindowFamilies(); }
};
testing::Environment* const kWindowsInstalled = testing::AddGlobalTestEnvironment(new WindowsInstalled);
}  // namespace
