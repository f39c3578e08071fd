// TAMLET.INI: whatever the file holds, the configuration it gives is the one
// the reading rules give (reference_settings.h), is written to a file that
// reads back as the same configuration, and writing that again gives the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "merge/config_file.h"
#include "merge/configuration.h"
#include "merge/program_values.h"
#include "reference_settings.h"
#include "support/abort_reporter.h"
#include "support/temp_drive.h"

namespace {
testing_support::TempDrive* drive;
testing_support::AbortReporter reporter;  // no message is expected: the file always exists here
const merge::ProgramPaths paths{"C:\\", "C:\\TAMLET.INI", "C:\\TAMLET.HLP"};

// The configuration the reading rules make of `bytes` over the defaults.
merge::ConfigurationRecord Expected(const std::string& bytes) {
  namespace r = fuzz_reference;
  merge::ConfigurationRecord c;
  merge::SetConfigurationDefaults(&c, paths.ProgramDirectory);
  r::ReadSettingsLikeTheRules(bytes, {
      {"AlphaSubstitute=", r::Character(&c.AlphaSubstitute)},
      {"BackgroundName=", r::Name(&c.BackgroundName)},
      {"ExplodeDelay=", r::Number(&c.ExplodeDelay)},
      {"FieldDelimiter=", r::Character(&c.FieldDelimiter)},
      {"InputName=", r::Name(&c.InputName)},
      {"LogFileName=", r::Name(&c.LogFileName)},
      {"NumSubstitute=", r::Character(&c.NumSubstitute)},
      {"OutputName=", r::Name(&c.OutputName)},
      {"PadCharacter=", r::Character(&c.PadCharacter)},
      {"PostFileCode=", r::Code(&c.PostFileCode)},
      {"PreFileCode=", r::Code(&c.PreFileCode)},
      {"TextDelimiter=", r::Character(&c.TextDelimiter)},
      {"UseActivityLog=", r::Boolean(&c.UseActivityLog)},
      {"UseDelimitedFile=", r::Boolean(&c.UseDelimitedFile)},
      {"RepeatTemplate=", r::Boolean(&c.RepeatTemplate)},
      {"PassSeparator=", r::Code(&c.PassSeparator)},
      {"SkipHeader=", r::Boolean(&c.SkipHeader)},
      {"DataEncoding=", r::Choice(&c.Encoding, {"CP437", "UTF8"})},
      {"QuoteStyle=", r::Choice(&c.Quotes, {"DOS", "STANDARD"})},
      {"StrictData=", r::Boolean(&c.StrictData)},
      {"NumberOverflow=", r::Choice(&c.Overflow, {"CUT", "STARS"})},
  });
  return c;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static testing_support::TempDrive tempDrive;
  drive = &tempDrive;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  drive->Write("TAMLET.INI", bytes);
  merge::ConfigFile file;
  merge::ConfigurationRecord read;
  file.Read(paths, &read, reporter);
  if (!(read == Expected(bytes))) std::abort();

  file.Write(paths, read, reporter);
  const std::string written = drive->Read("TAMLET.INI");
  merge::ConfigurationRecord again;
  file.Read(paths, &again, reporter);
  if (!(again == read)) std::abort();

  file.Write(paths, again, reporter);
  if (drive->Read("TAMLET.INI") != written) std::abort();
  return 0;
}
