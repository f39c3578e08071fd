// Drives one save of the merge program for the fault-injection walk, in the
// drive of DOS_DRIVES, with the headless screen answering every box:
//   merge_fault_driver save-job    SaveJob of a fixed job to C:\JOB.TML
//   merge_fault_driver write-ini   WriteConfiguration of a fixed configuration
// Exit code 0 when it ended without a box, 3 after a box (its text goes to
// standard error); an input/output failure ends it with its error number.
#include <cstdio>
#include <string>

#include "dos/drives.h"
#include "kit/backend/headless_backend.h"
#include "kit/kit.h"
#include "merge/config_file.h"
#include "merge/configuration.h"
#include "merge/job_file.h"
#include "merge/job_settings.h"
#include "merge/program_values.h"
#include "support/headless_screen.h"

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  dos::InitDrives();
  kit::HeadlessBackend& script = kit::UseHeadless();
  bool boxShown = false;
  for (int i = 0; i < 20; ++i) {
    script.Then([&boxShown] {
      boxShown = true;
      std::fprintf(stderr, "%s\n", testing_support::Snapshot().c_str());
    });
    script.Press(kit::Key::kEnter);
  }
  merge::ProgramDirectory = "C:\\";
  merge::ConfigFileName = "C:\\TAMLET.INI";
  merge::SetConfigurationDefaults();
  if (what == "save-job") {
    merge::NewJob();
    merge::JobSettings.JobFileName = "C:\\JOB.TML";
    merge::JobSettings.Description1 = "Saved by the fault walk";
    merge::JobSettings.BackgroundName = "C:\\T.TXT";
    merge::JobSettings.PreFileCode = "@B@";
    merge::SaveJob();
  } else if (what == "write-ini") {
    merge::Configuration.ExplodeDelay = 7;
    merge::Configuration.LogFileName = "C:\\WALK.LOG";
    merge::WriteConfiguration();
  } else {
    std::fprintf(stderr, "usage: merge_fault_driver save-job|write-ini\n");
    return 2;
  }
  return boxShown ? 3 : 0;
}
