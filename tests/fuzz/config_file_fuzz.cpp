// TAMLET.INI: whatever the file holds, the configuration it gives is written
// to a file that reads back as the same configuration, and writing that again
// gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "kit/kit.h"
#include "merge/config_file.h"
#include "merge/configuration.h"
#include "merge/program_values.h"
#include "support/temp_drive.h"

namespace {
testing_support::TempDrive* drive;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static testing_support::TempDrive tempDrive;
  drive = &tempDrive;
  kit::UseHeadless();  // no box is expected: the file always exists here
  merge::ProgramDirectory = "C:\\";
  merge::ConfigFileName = "C:\\TAMLET.INI";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  drive->Write("TAMLET.INI", std::string(reinterpret_cast<const char*>(data), size));
  merge::ReadConfiguration();
  const merge::ConfigurationRecord read = merge::Configuration;

  merge::WriteConfiguration();
  const std::string written = drive->Read("TAMLET.INI");
  merge::Configuration = {};
  merge::ReadConfiguration();
  if (!(merge::Configuration == read)) std::abort();

  merge::WriteConfiguration();
  if (drive->Read("TAMLET.INI") != written) std::abort();
  return 0;
}
