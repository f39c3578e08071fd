// Drives one save of the merge program for the fault-injection walk, in the
// drive of DOS_DRIVES:
//   merge_fault_driver save-job    SaveJob of a fixed job to C:\JOB.TML
//   merge_fault_driver write-ini   WriteConfiguration of a fixed configuration
// Exit code 0 when it ended without a message, 3 after one (its text goes to
// standard error); an input/output failure ends it with its error number.
#include <cstdio>
#include <string>

#include "dos/drives.h"
#include "dos/errors.h"
#include "merge/config_file.h"
#include "merge/configuration.h"
#include "merge/job_file.h"
#include "merge/job_settings.h"
#include "merge/program_values.h"
#include "merge/reporter.h"

namespace {

class StderrReporter : public merge::Reporter {
 public:
  void Tell(const std::string& title, const std::string& text) override {
    told = true;
    std::fprintf(stderr, "%s%s\n", title.c_str(), text.c_str());
  }
  void Refuse(const std::string& text) override { Tell("refused: ", text); }
  bool told = false;

 protected:
  void EndRun(dos::ErrorCode code, const std::string& dosName) override { dos::RuntimeError(code, dosName); }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  dos::InitDrives();
  StderrReporter reporter;
  const merge::ProgramPaths paths{"C:\\", "C:\\TAMLET.INI", "C:\\TAMLET.HLP"};
  merge::ConfigurationRecord configuration;
  merge::SetConfigurationDefaults(&configuration, paths.ProgramDirectory);
  if (what == "save-job") {
    merge::JobSettingsRecord job;
    merge::NewJob(&job, configuration, paths.ProgramDirectory);
    job.JobFileName = "C:\\JOB.TML";
    job.Description1 = "Saved by the fault walk";
    job.BackgroundName = "C:\\T.TXT";
    job.PreFileCode = "@B@";
    (void)merge::SaveJob(job, reporter);  // a failure has been told
  } else if (what == "write-ini") {
    configuration.ExplodeDelay = 7;
    configuration.LogFileName = "C:\\WALK.LOG";
    merge::ConfigFile().Write(paths, configuration, reporter);
  } else {
    std::fprintf(stderr, "usage: merge_fault_driver save-job|write-ini\n");
    return 2;
  }
  return reporter.told ? 3 : 0;
}
