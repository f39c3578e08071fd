#include "app/batch_run.h"

#include <cstdio>
#include <optional>

#include "app/name_lookup.h"
#include "dos/console_text.h"
#include "dos/cp437.h"
#include "dos/errors.h"
#include "dos/file_exists.h"
#include "dos/located_file.h"
#include "dos/path_utils.h"
#include "merge/activity_log.h"
#include "merge/job_file.h"
#include "merge/job_settings.h"
#include "merge/run_job.h"
#include "merge/strict_check.h"
#include "screens/box_reporter.h"

namespace app {

namespace {

// What ends one job of -k (--keep-going): the program goes on with the next.
struct JobFailed {
  dos::ErrorCode code;
  std::string text;  // dos::RuntimeErrorText
};

// Batch mode tells what the menus would, as the same boxes; a refused job
// shows nothing during the run: the skipped jobs are listed at the end.
class BatchReporter : public screens::BoxReporter {
 public:
  // `jobOnly`: a runtime error ends the job that is running (JobFailed),
  // not the program.
  explicit BatchReporter(bool jobOnly = false) : jobOnly_(jobOnly) {}
  void Refuse(const std::string&) override {}

 protected:
  void EndRun(dos::ErrorCode code, const std::string& dosName) override {
    if (jobOnly_) throw JobFailed{code, dos::RuntimeErrorText(code, dosName)};
    BoxReporter::EndRun(code, dosName);
  }

 private:
  const bool jobOnly_;
};

// A file named on the command line: "-" is CON, anything else a host path.
// The job holds its text for the messages.
void NameFile(const std::string& path, std::string* jobName, std::optional<dos::LocatedFile>* located) {
  if (path.empty()) return;
  if (path == "-") {
    *jobName = "-";
    *located = dos::Locate("CON");
    return;
  }
  *jobName = dos::Utf8TextToCp437(path);
  *located = dos::LocateHostPath(path, *jobName);
}

class Batch {
 public:
  Batch(const CommandLine& line, const merge::ConfigurationRecord& configuration, const merge::ProgramPaths& paths)
      : line_(line), configuration_(configuration), paths_(paths) {
    logging_ = merge::RunConfiguration(configuration, paths);
    if (line.check) logging_.UseActivityLog = false;
  }

  BatchOutcome Run() {
    if (line_.jobs.empty()) {
      merge::JobSettingsRecord job;
      merge::NewJob(&job, configuration_, paths_.ProgramDirectory);
      Merge("", job);
    }
    for (const std::string& argument : line_.jobs) Named(argument);
    return std::move(outcome_);
  }

 private:
  void Named(const std::string& argument) {
    const std::string name = JobFileNameOf(argument);
    merge::JobSettingsRecord job;
    merge::NewJob(&job, configuration_, paths_.ProgramDirectory);
    job.JobFileName = name;
    const dos::LocatedFile file = dos::Locate(name);
    // NUL would read as an empty job on the defaults, a port as nothing at
    // all; only CON holds a job (standard input).
    if (file.device() != dos::DeviceKind::kNone && file.device() != dos::DeviceKind::kConsole) {
      Log("Command line filename is a device: " + name);
      Skip({name, "the job file is a device", {}}, 2);
    } else if (dos::FileExists(file)) {
      merge::LoadJob(file, &job, reporter_);
      Merge(name, job);
    } else if (std::string shared = merge::SharedNameText(file); !shared.empty()) {
      Log("Command line filename " + name + " " + shared);
      Skip({name, "the job file " + shared, {}}, 2);
    } else {
      Log("Command line filename does not exist: " + name);
      std::string reason = "the job file does not exist";
      // The host may hold it under a name the program shows otherwise.
      if (std::string other = DosNameOfJobArgument(argument); !other.empty() && other != name) {
        reason += " (" + argument + " is " + other + ")";
      }
      Skip({name, reason, {}}, 2);
    }
  }

  // The job with the command line's settings and files over its own.
  void Merge(const std::string& name, merge::JobSettingsRecord job) {
    for (const std::string& setting : line_.settings) (void)merge::SetJobKey(setting, &job);  // checked at the start
    if (line_.strict || line_.check) job.StrictData = true;
    merge::RunOptions options;
    NameFile(line_.templatePath, &job.BackgroundName, &options.background);
    NameFile(line_.dataPath, &job.InputName, &options.input);
    NameFile(line_.outputPath, &job.OutputName, &options.output);
    // The job the options make gets its output from the defaults, which
    // name a directory unless TAMLET.INI or --set names a file.
    if (name.empty() && (job.OutputName.empty() || job.OutputName.back() == '\\' || job.OutputName.back() == ':')) {
      Skip({name, "no output file is named (-o FILE names one)", {}}, 2);
      return;
    }
    options.checkOnly = line_.check;
    merge::StrictReport report;
    options.strict = &report;
    merge::JobOutcome ended;
    try {
      ended = merge::RunJob(job, configuration_, paths_, line_.keepGoing ? keepGoing_ : reporter_, {}, options);
    } catch (const JobFailed& failure) {  // -k only
      Skip({name, failure.text, {}}, failure.code);
      return;
    }
    if (!ended.completed()) Skip({name, std::move(ended.message), std::move(report.lines)}, 2);
  }

  void Log(const std::string& message) { merge::LogActivity(logging_, message, reporter_); }

  void Skip(SkippedJob job, int code) {
    outcome_.skipped.push_back(std::move(job));
    if (outcome_.exitCode == 0) outcome_.exitCode = code;
  }

  const CommandLine& line_;
  const merge::ConfigurationRecord& configuration_;
  const merge::ProgramPaths& paths_;
  merge::ConfigurationRecord logging_;
  BatchReporter reporter_;
  BatchReporter keepGoing_{true};  // a merge's, under -k
  BatchOutcome outcome_;
};

}  // namespace

std::string JobFileNameOf(const std::string& argument) {
  std::string name = argument;
  dos::ShortenTo83(&name);
  return dos::StripExtension(name) + merge::kJobFileExtension;
}

std::string RefusedSetting(const CommandLine& line) {
  for (const std::string& setting : line.settings) {
    merge::JobSettingsRecord scratch;
    const std::string key = setting.substr(0, setting.find('='));
    std::string takes;
    if (!merge::SetJobKey(setting, &scratch, &takes)) return "unknown job key '" + key + "' in --set";
    if (!takes.empty()) return "'--set " + setting + "': " + key + " takes " + takes;
  }
  return {};
}

BatchOutcome RunBatch(const CommandLine& line, const merge::ConfigurationRecord& configuration,
                      const merge::ProgramPaths& paths) {
  return Batch(line, configuration, paths).Run();
}

void ReportSkippedJobs(const std::vector<SkippedJob>& skipped) {
  for (const SkippedJob& job : skipped) {
    for (const std::string& line : job.details) std::fprintf(stderr, "tamlet: %s\n", dos::ConsoleText(line).c_str());
    if (job.jobFileName.empty()) {
      std::fprintf(stderr, "tamlet: skipped: %s\n", dos::ConsoleText(job.reason).c_str());
    } else {
      std::fprintf(stderr, "tamlet: skipped %s: %s\n", dos::ConsoleText(job.jobFileName).c_str(),
                   dos::ConsoleText(job.reason).c_str());
    }
  }
}

}  // namespace app
