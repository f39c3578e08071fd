// Job files: whatever a file holds, the record it loads saves to a file that
// loads back as the same record, and saving that again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "kit/kit.h"
#include "merge/configuration.h"
#include "merge/job_file.h"
#include "merge/job_settings.h"
#include "merge/program_values.h"
#include "support/temp_drive.h"

namespace {

testing_support::TempDrive* drive;

merge::JobSettingsRecord Load(const std::string& name) {
  merge::NewJob();
  merge::JobSettings.JobFileName = name;
  merge::LoadJob();
  return merge::JobSettings;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static testing_support::TempDrive tempDrive;
  drive = &tempDrive;
  kit::UseHeadless();  // no box is expected: one would end the run on an empty script
  merge::ProgramDirectory = "C:\\";
  merge::SetConfigurationDefaults();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  drive->Write("IN.TML", std::string(reinterpret_cast<const char*>(data), size));
  merge::JobSettingsRecord loaded = Load("C:\\IN.TML");

  merge::JobSettings.JobFileName = "C:\\OUT.TML";
  merge::SaveJob();
  const std::string saved = drive->Read("OUT.TML");
  merge::JobSettingsRecord again = Load("C:\\OUT.TML");
  loaded.JobFileName = again.JobFileName;
  if (!(again == loaded)) std::abort();

  merge::SaveJob();
  if (drive->Read("OUT.TML") != saved) std::abort();
  return 0;
}
