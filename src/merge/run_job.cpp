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
#include "merge/output_file.h"
#include "merge/program_values.h"
#include "merge/template_merge.h"
#include "merge/value_source.h"

namespace merge {

namespace {

void Refuse(const std::string& message) {
  LogActivity(message);
  if (!BatchMode) dialogs::OkBox(" Error! ", message);
}

// The job's three files, each located once: the checks and the opens use
// these records, so a name is never looked up again between its check and
// its open.
struct JobFiles {
  dos::LocatedFile background, input, output;
};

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
  // Creating the output would truncate the very file we are about to read.
  if (dos::SameHostFile(files.output, files.background)) {
    return "The output file " + job.OutputName + " is the same as the background file!";
  }
  if (dos::SameHostFile(files.output, files.input)) {
    return "The output file " + job.OutputName + " is the same as the input file!";
  }
  // Nor a file the program writes itself: the log gets its lines during the
  // run, and the configuration is rewritten over the output at the end.
  if (Configuration.UseActivityLog && dos::SameHostFile(files.output, dos::Locate(Configuration.LogFileName))) {
    return "The output file " + job.OutputName + " is the same as the activity log!";
  }
  if (dos::SameHostFile(files.output, dos::Locate(ConfigFileName))) {
    return "The output file " + job.OutputName + " is the same as the configuration file!";
  }
  return {};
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
    Refuse(refusal);
    return refusal;
  }
  LogActivity("Tamlet Process Started.");
  // Template chunks as big as the output buffer: a chunk without markers is
  // written straight from the template's buffer.
  dos::TextReader templ(OutputFile::kBufferSize);
  dos::TextReader data;
  OutputFile out;
  OpenForReading(&templ, files.background, job.BackgroundName);
  OpenForReading(&data, files.input, job.InputName);
  out.Create(files.output, job.OutputName);
  if (!job.PreFileCode.empty()) out.Write(job.PreFileCode);
  ValueSource values(&data, job);
  MergeTemplate(&templ, &values, &out, {job.AlphaSubstitute, job.NumSubstitute, job.PadCharacter,
                                               job.Overflow == NumberOverflow::kStars});
  if (!job.PostFileCode.empty()) {
    out.Write("\r\n");
    out.Write(job.PostFileCode);
  }
  // A reader's failed close loses nothing; its box has told the user.
  (void)dialogs::CloseWithMessage(templ);
  (void)dialogs::CloseWithMessage(data);
  // The output's may have lost what was written: the job did not complete.
  if (!out.Close()) {
    const std::string failure = "The output file " + job.OutputName + " could not be closed!";
    LogActivity(failure);
    return failure;
  }
  LogActivity("Tamlet Process Completed.");
  return {};
}

}  // namespace merge
