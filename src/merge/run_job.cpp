#include "merge/run_job.h"

#include <string>
#include <tuple>
#include <vector>

#include "dos/errors.h"
#include "dos/file_exists.h"
#include "dos/located_file.h"
#include "dos/textfile.h"
#include "merge/activity_log.h"
#include "merge/merge_passes.h"
#include "merge/output_file.h"

namespace merge {

namespace {

// The job's three files, each located once: the checks and the opens use
// these records, so a name is never looked up again between its check and
// its open.
struct JobFiles {
  dos::LocatedFile background, input, output, job;
  // The files the program writes itself: the log (empty when it is off) and TAMLET.INI.
  std::string logName, configName;
};

// The reason `output` (named `name`) may not be written, or empty.
std::string CheckOutput(const std::string& name, const dos::LocatedFile& output, const JobFiles& files) {
  if (dos::IsHeldConsole(output)) return "The output file " + name + " is the console, which only batch mode can use!";
  // Said here too for each file of a one-file-per-record job, whose names come during the run.
  if (std::string shared = SharedNameText(output); !shared.empty()) return "The output file " + name + " " + shared + "!";
  // Creating the output would truncate the very file we are about to read.
  if (dos::SameHostFile(output, files.background)) {
    return "The output file " + name + " is the same as the background file!";
  }
  if (dos::SameHostFile(output, files.input)) {
    return "The output file " + name + " is the same as the input file!";
  }
  // A job that wrote its own job file would run another job the next time.
  if (dos::SameHostFile(output, files.job)) return "The output file " + name + " is the same as the job file!";
  // Nor a file the program writes itself: the log gets its lines during the
  // run, and the configuration is rewritten over the output at the end.
  // The log may not be there yet: its first line makes it before the output.
  if (!files.logName.empty() && dos::SameHostEntry(output, dos::Locate(files.logName))) {
    return "The output file " + name + " is the same as the activity log!";
  }
  // Nor one not made yet (a merge from the shell makes none): every later
  // run would read the output as its settings.
  if (dos::SameHostEntry(output, dos::Locate(files.configName))) {
    return "The output file " + name + " is the same as the configuration file!";
  }
  return {};
}

// The reason the job cannot run because the activity log is one of its
// files (its lines would go into the template, the data or the job), or
// empty. By identity, so that no other spelling, link or drive reaches it.
std::string CheckLog(const JobSettingsRecord& job, const JobFiles& files) {
  if (files.logName.empty()) return {};
  const dos::LocatedFile log = dos::Locate(files.logName);
  const std::tuple<const char*, const std::string*, const dos::LocatedFile*> named[] = {
      {"background", &job.BackgroundName, &files.background},
      {"input", &job.InputName, &files.input},
      {"job", &job.JobFileName, &files.job}};
  for (const auto& [what, name, file] : named) {
    if (dos::SameHostEntry(*file, log)) return std::string("The ") + what + " file " + *name + " is the activity log!";
  }
  return {};
}

// The reason the job cannot run, or empty.
std::string CheckFiles(const JobSettingsRecord& job, const JobFiles& files) {
  const std::tuple<const char*, const std::string*, const dos::LocatedFile*> named[] = {
      {"background", &job.BackgroundName, &files.background},
      {"input", &job.InputName, &files.input},
      {"output", &job.OutputName, &files.output}};
  for (const auto& [what, name, file] : named) {
    if (dos::IsHeldConsole(*file)) {
      return std::string("The ") + what + " file " + *name + " is the console, which only batch mode can use!";
    }
  }
  // A name two host files share opens neither, and would be said to be missing.
  for (const auto& [what, name, file] : named) {
    if (std::string shared = SharedNameText(*file); !shared.empty()) {
      return std::string("The ") + what + " file " + *name + " " + shared + "!";
    }
  }
  if (!dos::FileExists(files.background)) {
    return "The background file " + job.BackgroundName + " does not exist!";
  }
  if (!dos::FileExists(files.input)) {
    return "The input file " + job.InputName + " does not exist!";
  }
  return CheckOutput(job.OutputName, files.output, files);
}

// Why an output that passed the same-file rules still could not be made
// (a directory on the way missing, a read-only file), or empty.
std::string CheckCreatable(const std::string& name, const dos::LocatedFile& output) {
  if (output.Error() != dos::kOk) {
    return "The output file " + name + " cannot be created: " + dos::ErrorText(output.Error());
  }
  if (output.device() == dos::DeviceKind::kNone && output.Exists() && (output.IsDirectory() || output.IsReadOnly())) {
    return "The output file " + name + " cannot be written: " + dos::ErrorText(dos::kAccessDenied);
  }
  return {};
}

void OpenForReading(dos::TextReader* reader, const dos::LocatedFile& file, const std::string& name,
                    Reporter& reporter) {
  if (dos::ErrorCode error = reader->Open(file)) reporter.RuntimeError(error, name);
}

}  // namespace

std::string SharedNameText(const dos::LocatedFile& file) {
  const std::vector<std::string>& hosts = file.SharedBy();
  if (hosts.size() < 2) return {};
  return "names two host files: " + hosts[0] + " and " + hosts[1];
}

JobOutcome RunJob(const JobSettingsRecord& job, const ConfigurationRecord& configuration,
                  const ProgramPaths& paths, Reporter& reporter, const ProgressSink& progress,
                  const RunOptions& options) {
  const ConfigurationRecord run = RunConfiguration(configuration, paths);
  // A check writes no log line; the rules about the log still hold.
  ConfigurationRecord quiet = run;
  quiet.UseActivityLog = false;
  // Once the job has started, a runtime error that ends it is a line of its log too.
  JobReporter logged(options.checkOnly ? quiet : run, reporter);
  const JobContext context{logged, progress};
  const auto located = [](const std::optional<dos::LocatedFile>& given, const std::string& name) {
    return given ? *given : dos::Locate(name);
  };
  JobFiles files{located(options.background, job.BackgroundName), located(options.input, job.InputName),
                 located(options.output, job.OutputName), dos::Locate(job.JobFileName),
                 run.UseActivityLog ? run.LogFileName : std::string(), paths.ConfigFileName};
  if (std::string refusal = CheckLog(job, files); !refusal.empty()) {
    context.reporter.Refuse(refusal);  // not logged: the log is the job's own file
    return JobOutcome::Refused(refusal);
  }
  std::string refusal = CheckFiles(job, files);
  if (refusal.empty() && options.checkOnly) refusal = CheckCreatable(job.OutputName, files.output);
  Spools spools;  // standard input or another pipe kept for a second read; lives as long as the run
  if (refusal.empty() && job.StrictData) {
    StrictReport report = CheckJobData(job, &files.background, &files.input, &spools, reporter);
    if (!report.ok()) {
      refusal = "The input file " + job.InputName + " does not fit the template: " + Counted(report.problems, "problem");
      if (options.strict != nullptr) {
        *options.strict = std::move(report);
      } else {
        refusal += " (" + report.lines.front() + ")";  // the menus show no report: the first problem, then
      }
    }
  }
  if (!refusal.empty()) {
    context.Refuse(refusal);
    return JobOutcome::Refused(refusal);
  }
  if (options.checkOnly) return {};
  context.Log("Tamlet Process Started.");
  // Template chunks as big as the output buffer: a chunk without markers is
  // written straight from the template's buffer.
  dos::TextReader templ(OutputFile::kBufferSize);
  dos::TextReader data;
  OpenForReading(&templ, files.background, job.BackgroundName, logged);
  OpenForReading(&data, files.input, job.InputName, logged);
  JobOutcome ended =
      MergeJob(job, files.background, files.output, &templ, &data,
               [&files](const std::string& name, const dos::LocatedFile& file) { return CheckOutput(name, file, files); },
               context);
  if (!ended.completed()) return ended;
  context.Log("Tamlet Process Completed.");
  return ended;
}

}  // namespace merge
