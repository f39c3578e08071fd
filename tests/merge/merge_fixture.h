// A fresh drive C: and fresh records for every merge test: program directory
// C:\, built-in defaults, log C:\TAMLET.LOG. The records and the calls below
// stand in for the program's own: each call hands the engine these records
// and the recorder of what it tells.
#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dos/located_file.h"
#include "merge/activity_log.h"
#include "merge/config_file.h"
#include "merge/configuration.h"
#include "merge/job_file.h"
#include "merge/job_settings.h"
#include "merge/program_values.h"
#include "merge/run_job.h"
#include "support/log_lines.h"
#include "support/report_recorder.h"
#include "support/temp_drive.h"

namespace merge {

// For a failed expectation: how the job ended and its message.
inline void PrintTo(const JobOutcome& outcome, std::ostream* out) {
  static const char* const kEnds[] = {"completed", "refused", "failed"};
  *out << kEnds[static_cast<int>(outcome.end)] << ": \"" << outcome.message << '"';
}

class MergeTest : public testing_support::DriveTest {
 protected:
  void SetUp() override {
    Paths = {"C:\\", "C:\\TAMLET.INI", "C:\\TAMLET.HLP"};
    SetConfigurationDefaults();
    NewJob();
  }

  // The built-in defaults, leaving Configuration as it is.
  ConfigurationRecord Defaults() const {
    ConfigurationRecord defaults;
    merge::SetConfigurationDefaults(&defaults, Paths.ProgramDirectory);
    return defaults;
  }

  // What the engine told since the last call.
  testing_support::ReportRecorder& Reported() {
    (void)reported_.Take();
    return reported_;
  }

  void SetConfigurationDefaults() { merge::SetConfigurationDefaults(&Configuration, Paths.ProgramDirectory); }
  void ReadConfiguration() { configFile_.Read(Paths, &Configuration, reported_); }
  void WriteConfiguration() { configFile_.Write(Paths, Configuration, reported_); }
  void WriteConfigurationAtEnd() { configFile_.WriteAtEnd(Paths, Configuration, reported_); }
  void NewJob() { merge::NewJob(&JobSettings, Configuration, Paths.ProgramDirectory); }
  void LoadJob() { merge::LoadJob(dos::Locate(JobSettings.JobFileName), &JobSettings, reported_); }
  bool SaveJob() { return merge::SaveJob(JobSettings, reported_); }
  merge::JobOutcome RunJob() { return merge::RunJob(JobSettings, Configuration, Paths, reported_); }
  void LogActivity(const std::string& message) { merge::LogActivity(Configuration, message, reported_); }
  bool AppendLine(const std::string& fileName, const std::string& line) {
    return merge::AppendLine(fileName, line, reported_);
  }

  // The log's lines without their date and time prefix.
  std::vector<std::string> LogMessages() const {
    return testing_support::LogMessages(drive_.Read("TAMLET.LOG"));
  }

  ProgramPaths Paths;
  ConfigurationRecord Configuration;
  JobSettingsRecord JobSettings;
  testing_support::ReportRecorder reported_;
  ConfigFile configFile_;
};

using Tweak = std::function<void(JobSettingsRecord&)>;

// A job of C:\T.BBS and C:\D.TXT into C:\O.TXT.
class MergeFilesTest : public MergeTest {
 protected:
  void SetUp() override {
    MergeTest::SetUp();
    JobSettings.BackgroundName = "C:\\T.BBS";
    JobSettings.InputName = "C:\\D.TXT";
    JobSettings.OutputName = "C:\\O.TXT";
  }

  // The output of a run on these files, the job changed by `tweak` for this
  // run only; `outcome` gets what the run answered.
  std::string Merge(const std::string& templ, const std::string& data, const Tweak& tweak = {},
                    JobOutcome* outcome = nullptr) {
    drive_.Write("T.BBS", templ);
    drive_.Write("D.TXT", data);
    const JobSettingsRecord saved = JobSettings;
    if (tweak) tweak(JobSettings);
    const JobOutcome result = RunJob();
    if (outcome) *outcome = result;
    JobSettings = saved;
    return drive_.Read("O.TXT");
  }
};

}  // namespace merge
