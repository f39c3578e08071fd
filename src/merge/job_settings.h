// A job's settings: what the merge of one job works on.
#pragma once
#include <string>

#include "merge/configuration.h"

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

// Resets the job to the new-job defaults of the configuration, named
// programDirectory + "UNTITLED.TML".
void NewJob(JobSettingsRecord* job, const ConfigurationRecord& configuration,
            const std::string& programDirectory);

}  // namespace merge
