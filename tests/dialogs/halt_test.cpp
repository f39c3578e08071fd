#include "dialogs/halt.h"

#include <cstdlib>
#include <unistd.h>

#include <gtest/gtest.h>

#include "dialogs/screen_ops.h"
#include "support/headless_screen.h"

namespace dialogs {
namespace {

// Runs at exit in the dying child: any cell but a light grey blank fails it.
void ExitUnlessTheScreenIsBlankGrey() {
  for (const kit::Cell& cell : testing_support::AllCells()) {
    if (cell.ch != ' ' || cell.attr != 0x07) _exit(99);
  }
}

using HaltTest = testing_support::ScreenTest;

TEST_F(HaltTest, RestoreScreenAndHaltLeavesABlankScreenAndTheExitCode) {
  FillScreen('X', 14, 1);
  EXPECT_EXIT(
      {
        std::atexit(&ExitUnlessTheScreenIsBlankGrey);
        RestoreScreenAndHalt(7);
      },
      testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace dialogs
