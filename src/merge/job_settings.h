// The one current job.
#pragma once
#include <string>

namespace merge {

struct JobSettingsRecord {
  char AlphaSubstitute = 0;
  std::string BackgroundName;
  std::string Description1;
  char FieldDelimiter = 0;
  std::string InputName;
  char NumSubstitute = 0;
  std::string OutputName;
  char PadCharacter = 0;
  std::string PostFileCode;
  std::string PreFileCode;
  std::string JobFileName;  // where these settings belong; never stored in the file
  char TextDelimiter = 0;
  bool UseDelimitedFile = false;

  bool operator==(const JobSettingsRecord&) const = default;
};

extern JobSettingsRecord JobSettings;

// Resets JobSettings to the new-job defaults of Configuration, named
// ProgramDirectory + "UNTITLED.TML".
void NewJob();

}  // namespace merge
