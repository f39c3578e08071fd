// Fresh program-wide state on a fresh drive C:, program directory C:\.
#pragma once
#include "merge/configuration.h"
#include "merge/job_settings.h"
#include "merge/program_values.h"
#include "support/temp_drive.h"

namespace app {

class AppTest : public testing_support::DriveTest {
 protected:
  void SetUp() override {
    merge::ProgramDirectory = "C:\\";
    merge::ConfigFileName = "C:\\TAMLET.INI";
    merge::HelpFileName = "C:\\TAMLET.HLP";
    merge::BatchMode = false;
    merge::Configuration = {};
    merge::JobSettings = {};
  }

};

}  // namespace app
