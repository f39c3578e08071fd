// The program options and the new-job defaults (kept in TAMLET.INI).
#pragma once
#include <cstdint>
#include <string>

#include "merge/job_settings.h"

namespace merge {

struct ConfigurationRecord {
  char AlphaSubstitute = 0;
  std::string BackgroundName;
  char FieldDelimiter = 0;
  std::string InputName;
  std::string LogFileName;
  char NumSubstitute = 0;
  std::string OutputName;
  char PadCharacter = 0;
  std::string PostFileCode;
  std::string PreFileCode;
  uint16_t ExplodeDelay = 0;
  char TextDelimiter = 0;
  bool UseActivityLog = false;
  bool UseDelimitedFile = false;
  // New-job defaults of the keys of this platform (see JobSettingsRecord).
  bool RepeatTemplate = false;
  std::string PassSeparator;
  bool SkipHeader = false;
  DataEncoding Encoding = DataEncoding::kCp437;
  QuoteStyle Quotes = QuoteStyle::kDos;
  bool StrictData = false;
  NumberOverflow Overflow = NumberOverflow::kCut;

  bool operator==(const ConfigurationRecord&) const = default;
};

// The built-in defaults; the names are based on the program directory.
void SetConfigurationDefaults(ConfigurationRecord* configuration, const std::string& programDirectory);

}  // namespace merge
