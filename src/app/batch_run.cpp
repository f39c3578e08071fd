#include "app/batch_run.h"

#include <cstdio>

#include "dos/console_text.h"
#include "dos/file_exists.h"
#include "dos/located_file.h"
#include "dos/path_utils.h"
#include "merge/activity_log.h"
#include "merge/job_file.h"
#include "merge/job_settings.h"
#include "merge/run_job.h"
#include "screens/box_reporter.h"

namespace app {

namespace {

// Batch mode tells what the menus would, as the same boxes; a refused job
// shows nothing during the run: the skipped jobs are listed at the end.
class BatchReporter : public screens::BoxReporter {
 public:
  void Refuse(const std::string&) override {}
};

}  // namespace

std::string JobFileNameOf(const std::string& argument) {
  std::string name = argument;
  dos::ShortenTo83(&name);
  return dos::StripExtension(name) + merge::kJobFileExtension;
}

std::vector<SkippedJob> RunBatch(const std::vector<std::string>& arguments,
                                 const merge::ConfigurationRecord& configuration, const merge::ProgramPaths& paths) {
  BatchReporter reporter;
  const merge::ConfigurationRecord logging = merge::RunConfiguration(configuration, paths);
  std::vector<SkippedJob> skipped;
  for (const std::string& argument : arguments) {
    const std::string name = JobFileNameOf(argument);
    merge::JobSettingsRecord job;
    merge::NewJob(&job, configuration, paths.ProgramDirectory);
    job.JobFileName = name;
    const dos::LocatedFile file = dos::Locate(name);
    // NUL would read as an empty job on the defaults, a port as nothing at
    // all; only CON holds a job (standard input).
    if (file.device() != dos::DeviceKind::kNone && file.device() != dos::DeviceKind::kConsole) {
      merge::LogActivity(logging, "Command line filename is a device: " + name, reporter);
      skipped.push_back({name, "the job file is a device"});
    } else if (dos::FileExists(file)) {
      merge::LoadJob(file, &job, reporter);
      if (std::string refusal = merge::RunJob(job, configuration, paths, reporter); !refusal.empty()) {
        skipped.push_back({name, refusal});
      }
    } else if (std::string shared = merge::SharedNameText(file); !shared.empty()) {
      merge::LogActivity(logging, "Command line filename " + name + " " + shared, reporter);
      skipped.push_back({name, "the job file " + shared});
    } else {
      merge::LogActivity(logging, "Command line filename does not exist: " + name, reporter);
      skipped.push_back({name, "the job file does not exist"});
    }
  }
  return skipped;
}

void ReportSkippedJobs(const std::vector<SkippedJob>& skipped) {
  for (const SkippedJob& job : skipped) {
    std::fprintf(stderr, "tamlet: skipped %s: %s\n", dos::ConsoleText(job.jobFileName).c_str(),
                 dos::ConsoleText(job.reason).c_str());
  }
}

}  // namespace app
