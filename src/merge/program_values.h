// The merge program's fixed values, and where its own files are.
#pragma once
#include <string>

namespace merge {

// TAMLET_VERSION ("1.00") comes from the build, which also names the package after it.
inline constexpr const char* kVersionNumber = TAMLET_VERSION;
inline constexpr const char* kProgramVersion = "Version " TAMLET_VERSION;
inline constexpr const char* kConfigurationVersion = "1.00";
inline constexpr const char* kJobFileVersion = "1.00";
inline constexpr const char* kJobFileExtension = ".TML";

// Fixed at start-up (SetProgramPaths); every part of the program reads the same value.
struct ProgramPaths {
  std::string ProgramDirectory;  // always ends with a backslash once set
  std::string ConfigFileName;    // ProgramDirectory + "TAMLET.INI"
  std::string HelpFileName;      // ProgramDirectory + "TAMLET.HLP", or the shared copy
};

}  // namespace merge
