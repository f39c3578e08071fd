// A fresh drive C: and fresh program-wide records for every merge test:
// program directory C:\, built-in defaults, log C:\TAMLET.LOG.
#pragma once
#include <string>
#include <vector>

#include "merge/configuration.h"
#include "merge/job_settings.h"
#include "merge/program_values.h"
#include "support/log_lines.h"
#include "support/temp_drive.h"

namespace merge {

class MergeTest : public testing_support::DriveTest {
 protected:
  void SetUp() override {
    ProgramDirectory = "C:\\";
    ConfigFileName = "C:\\TAMLET.INI";
    HelpFileName = "C:\\TAMLET.HLP";
    BatchMode = false;
    SetConfigurationDefaults();
    NewJob();
  }

  // The built-in defaults, leaving Configuration as it is.
  static ConfigurationRecord Defaults() {
    const ConfigurationRecord saved = Configuration;
    SetConfigurationDefaults();
    const ConfigurationRecord defaults = Configuration;
    Configuration = saved;
    return defaults;
  }

  // The log's lines without their date and time prefix.
  std::vector<std::string> LogMessages() const {
    return testing_support::LogMessages(drive_.Read("TAMLET.LOG"));
  }
};

}  // namespace merge
