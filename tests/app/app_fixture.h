// Fresh program-wide state on a fresh drive C:, program directory C:\.
#pragma once
#include "screens/program_state.h"
#include "support/temp_drive.h"

namespace app {

class AppTest : public testing_support::DriveTest {
 protected:
  void SetUp() override {
    screens::Paths = {"C:\\", "C:\\TAMLET.INI", "C:\\TAMLET.HLP"};
    screens::Configuration = {};
    screens::JobSettings = {};
  }

};

}  // namespace app
