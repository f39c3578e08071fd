// Job files: whatever a file holds, the record it loads is the one the
// reading rules give (reference_settings.h), saves to a file that loads back
// as the same record, and saving that again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dos/located_file.h"
#include "merge/configuration.h"
#include "merge/job_file.h"
#include "merge/job_settings.h"
#include "reference_settings.h"
#include "support/abort_reporter.h"
#include "support/temp_drive.h"

namespace {

testing_support::TempDrive* drive;
testing_support::AbortReporter reporter;  // no message is expected
// Filled once at start and read by both Load and Expected, so that the two records start from the
// same defaults.
merge::ConfigurationRecord configuration;

// Runs the real loader over a new job. The result of LoadJob isn't looked at here, as the callers
// judge the record itself.
merge::JobSettingsRecord Load(const std::string& name) {
  merge::JobSettingsRecord job;
  merge::NewJob(&job, configuration, "C:\\");
  job.JobFileName = name;
  merge::LoadJob(dos::Locate(name), &job, reporter);
  return job;
}

// The record the reading rules make of `bytes` over a new job's.
merge::JobSettingsRecord Expected(const std::string& bytes, const std::string& name) {
  namespace r = fuzz_reference;
  // The same steps as in Load, in the same order: a setting that the file doesn't name must keep
  // the same starting value in both records.
  merge::JobSettingsRecord j;
  merge::NewJob(&j, configuration, "C:\\");
  j.JobFileName = name;
  // Each key is paired with a reader for its type of value, bound to the field's address in j. A
  // setting added to the job file needs an entry here as well, or the comparison fails once an
  // input sets it to something other than its default.
  r::ReadSettingsLikeTheRules(bytes, {
      {"Description1=", r::Text(&j.Description1)},
      {"BackgroundName=", r::Name(&j.BackgroundName)},
      {"InputName=", r::Name(&j.InputName)},
      {"OutputName=", r::Name(&j.OutputName)},
      {"AlphaSubstitute=", r::Character(&j.AlphaSubstitute)},
      {"FieldDelimiter=", r::Character(&j.FieldDelimiter)},
      {"NumSubstitute=", r::Character(&j.NumSubstitute)},
      {"PadCharacter=", r::Character(&j.PadCharacter)},
      {"PostFileCode=", r::Code(&j.PostFileCode)},
      {"PreFileCode=", r::Code(&j.PreFileCode)},
      {"TextDelimiter=", r::Character(&j.TextDelimiter)},
      {"UseDelimitedFile=", r::Boolean(&j.UseDelimitedFile)},
      {"RepeatTemplate=", r::Boolean(&j.RepeatTemplate)},
      {"PassSeparator=", r::Code(&j.PassSeparator)},
      {"SkipHeader=", r::Boolean(&j.SkipHeader)},
      {"DataEncoding=", r::Choice(&j.Encoding, {"CP437", "UTF8"})},
      {"QuoteStyle=", r::Choice(&j.Quotes, {"DOS", "STANDARD"})},
      {"StrictData=", r::Boolean(&j.StrictData)},
      {"NumberOverflow=", r::Choice(&j.Overflow, {"CUT", "STARS"})},
  });
  return j;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static testing_support::TempDrive tempDrive;
  drive = &tempDrive;
  merge::SetConfigurationDefaults(&configuration, "C:\\");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  drive->Write("IN.TML", bytes);
  merge::JobSettingsRecord loaded = Load("C:\\IN.TML");
  // Expected gets the same file name as Load, so the name can't make the records differ.
  if (!(loaded == Expected(bytes, "C:\\IN.TML"))) std::abort();

  // SaveJob writes to the name held in the record, so this sends the copy to a second file and
  // leaves the input as it was.
  loaded.JobFileName = "C:\\OUT.TML";
  if (!merge::SaveJob(loaded, reporter)) std::abort();
  // Read now, because the second save writes over the same file.
  const std::string saved = drive->Read("OUT.TML");
  merge::JobSettingsRecord again = Load("C:\\OUT.TML");
  // Takes the name out of the comparison, leaving just the settings to be compared.
  loaded.JobFileName = again.JobFileName;
  if (!(again == loaded)) std::abort();

  if (!merge::SaveJob(again, reporter)) std::abort();
  // Equal records alone would not show a file whose text changes with every save; comparing the
  // bytes does.
  if (drive->Read("OUT.TML") != saved) std::abort();
  return 0;
}
