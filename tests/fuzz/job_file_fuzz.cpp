// Job files: whatever a file holds, the record it loads saves to a file that
// loads back as the same record, and saving that again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dos/located_file.h"
#include "merge/configuration.h"
#include "merge/job_file.h"
#include "merge/job_settings.h"
#include "support/abort_reporter.h"
#include "support/temp_drive.h"

namespace {

testing_support::TempDrive* drive;
testing_support::AbortReporter reporter;  // no message is expected
merge::ConfigurationRecord configuration;

merge::JobSettingsRecord Load(const std::string& name) {
  merge::JobSettingsRecord job;
  merge::NewJob(&job, configuration, "C:\\");
  job.JobFileName = name;
  merge::LoadJob(dos::Locate(name), &job, reporter);
  return job;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static testing_support::TempDrive tempDrive;
  drive = &tempDrive;
  merge::SetConfigurationDefaults(&configuration, "C:\\");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  drive->Write("IN.TML", std::string(reinterpret_cast<const char*>(data), size));
  merge::JobSettingsRecord loaded = Load("C:\\IN.TML");

  loaded.JobFileName = "C:\\OUT.TML";
  if (!merge::SaveJob(loaded, reporter)) std::abort();
  const std::string saved = drive->Read("OUT.TML");
  merge::JobSettingsRecord again = Load("C:\\OUT.TML");
  loaded.JobFileName = again.JobFileName;
  if (!(again == loaded)) std::abort();

  if (!merge::SaveJob(again, reporter)) std::abort();
  if (drive->Read("OUT.TML") != saved) std::abort();
  return 0;
}
