#include "merge/run_job.h"

#include <string>
#include <tuple>
#include <vector>

#include "dialogs/file_utils.h"
#include "dialogs/message_box.h"
#include "dos/errors.h"
#include "dos/located_file.h"
#include "dos/textfile.h"
#include "merge/activity_log.h"
#include "merge/configuration.h"
#include "merge/job_settings.h"
#include "merge/merge_passes.h"
#include "merge/output_file.h"
#include "merge/program_values.h"

namespace merge {

namespace {

// The job's three files, each located once: the checks and the opens use
// these records, so a name is never looked up again between its check and
// its open.
struct JobFiles {
  dos::LocatedFile background, input, output;
};

// The reason `output` (named `name`) may not be written, or empty.
std::string CheckOutput(const std::string& name, const dos::LocatedFile& output, const JobFiles& files) {
  if (dos::IsHeldConsole(output)) return "The output file " + name + " is the console, which only batch mode can use!";
  // Creating the output would truncate the very file we are about to read.
  if (dos::SameHostFile(output, files.background)) {
    return "The output file " + name + " is the same as the background file!";
  }
  if (dos::SameHostFile(output, files.input)) {
    return "The output file " + name + " is the same as the input file!";
  }
  // Nor a file the program writes itself: the log gets its lines during the
  // run, and the configuration is rewritten over the output at the end.
  if (Configuration.UseActivityLog && dos::SameHostFile(output, dos::Locate(Configuration.LogFileName))) {
    return "The output file " + name + " is the same as the activity log!";
  }
  if (dos::SameHostFile(output, dos::Locate(ConfigFileName))) {
    return "The output file " + name + " is the same as the configuration file!";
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
  if (!dialogs::FileExists(files.background)) {
    return "The background file " + job.BackgroundName + " does not exist!";
  }
  if (!dialogs::FileExists(files.input)) {
    return "The input file " + job.InputName + " does not exist!";
  }
  return CheckOutput(job.OutputName, files.output, files);
}

void OpenForReading(dos::TextReader* reader, const dos::LocatedFile& file, const std::string& name) {
  if (int error = reader->Open(file)) dos::RuntimeError(error, name);
}

}  // namespace

std::string SharedNameText(const dos::LocatedFile& file) {
  const std::vector<std::string>& hosts = file.SharedBy();
  if (hosts.size() < 2) return {};
  return "names two host files: " + hosts[0] + " and " + hosts[1];
}

std::string RunJob() {
  const JobSettingsRecord& job = JobSettings;
  const JobFiles files{dos::Locate(job.BackgroundName), dos::Locate(job.InputName), dos::Locate(job.OutputName)};
  if (std::string refusal = CheckFiles(job, files); !refusal.empty()) {
    RefuseJob(refusal);
    return refusal;
  }
  LogActivity("Tamlet Process Started.");
  // Template chunks as big as the output buffer: a chunk without markers is
  // written straight from the template's buffer.
  dos::TextReader templ(OutputFile::kBufferSize);
  dos::TextReader data;
  OpenForReading(&templ, files.background, job.BackgroundName);
  OpenForReading(&data, files.input, job.InputName);
  const std::string failure =
      MergeJob(job, files.background, files.output, &templ, &data,
               [&files](const std::string& name, const dos::LocatedFile& file) { return CheckOutput(name, file, files); });
  if (!failure.empty()) return failure;
  LogActivity("Tamlet Process Completed.");
  return {};
}

}  // namespace merge
