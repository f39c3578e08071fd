// The installer's one run-wide record.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace installer {

struct InstallState {
  std::string StartDirectory;   // current directory at start, with a backslash
  std::string SourcePath;       // the source field (up to 127 characters)
  std::string DestinationPath;  // the destination field (up to 127 characters)
  uint8_t ProductId = 0;
  // The catalogue columns of row ProductId that the run needs.
  std::string DefaultDirectory;
  std::vector<std::string> FileList;
  std::string SettingsFileName;
  bool NeedsSetStatement = false;
  bool RecommendReplace = false;

  std::string ReferenceFilePath;
  bool DestinationDiffers = false;
  bool OS2Session = false;
};

}  // namespace installer
