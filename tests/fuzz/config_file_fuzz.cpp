// TAMLET.INI: whatever the file holds, the configuration it gives is written
// to a file that reads back as the same configuration, and writing that again
// gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "merge/config_file.h"
#include "merge/configuration.h"
#include "merge/program_values.h"
#include "support/abort_reporter.h"
#include "support/temp_drive.h"

namespace {
testing_support::TempDrive* drive;
testing_support::AbortReporter reporter;  // no message is expected: the file always exists here
const merge::ProgramPaths paths{"C:\\", "C:\\TAMLET.INI", "C:\\TAMLET.HLP"};
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static testing_support::TempDrive tempDrive;
  drive = &tempDrive;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  drive->Write("TAMLET.INI", std::string(reinterpret_cast<const char*>(data), size));
  merge::ConfigFile file;
  merge::ConfigurationRecord read;
  file.Read(paths, &read, reporter);

  file.Write(paths, read, reporter);
  const std::string written = drive->Read("TAMLET.INI");
  merge::ConfigurationRecord again;
  file.Read(paths, &again, reporter);
  if (!(again == read)) std::abort();

  file.Write(paths, again, reporter);
  if (drive->Read("TAMLET.INI") != written) std::abort();
  return 0;
}
