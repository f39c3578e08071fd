#include "merge/run_job.h"

#include <string>

#include "dialogs/file_utils.h"
#include "dialogs/message_box.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/textfile.h"
#include "merge/activity_log.h"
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

// The reason the job cannot run, or empty.
std::string CheckFiles(const JobSettingsRecord& job) {
  if (!dialogs::FileExists(job.BackgroundName)) {
    return "The background file " + job.BackgroundName + " does not exist!";
  }
  if (!dialogs::FileExists(job.InputName)) {
    return "The input file " + job.InputName + " does not exist!";
  }
  // Creating the output would truncate the very file we are about to read.
  if (dos::SameHostFile(job.OutputName, job.BackgroundName)) {
    return "The output file " + job.OutputName + " is the same as the background file!";
  }
  if (dos::SameHostFile(job.OutputName, job.InputName)) {
    return "The output file " + job.OutputName + " is the same as the input file!";
  }
  return {};
}

void OpenForReading(dos::TextReader* file, const std::string& name) {
  if (int error = file->Open(name)) dos::RuntimeError(error, name);
}

}  // namespace

void RunJob() {
  const JobSettingsRecord& job = JobSettings;
  if (std::string refusal = CheckFiles(job); !refusal.empty()) {
    Refuse(refusal);
    return;
  }
  LogActivity("Tamlet Process Started.");
  dos::TextReader templ;
  dos::TextReader data;
  OutputFile out;
  OpenForReading(&templ, job.BackgroundName);
  OpenForReading(&data, job.InputName);
  out.Create(job.OutputName);
  if (!job.PreFileCode.empty()) out.Write(job.PreFileCode);
  ValueSource values(&data, job);
  MergeTemplate(&templ, &values, &out, {job.AlphaSubstitute, job.NumSubstitute, job.PadCharacter});
  if (!job.PostFileCode.empty()) {
    out.Write("\r\n");
    out.Write(job.PostFileCode);
  }
  dialogs::CloseWithMessage(templ);
  dialogs::CloseWithMessage(data);
  out.Close();
  LogActivity("Tamlet Process Completed.");
}

}  // namespace merge
