// The merge program's program-wide values, one instance each for the run.
#pragma once
#include <string>

namespace merge {

// TAMLET_VERSION ("1.00") comes from the build, which also names the package after it.
inline constexpr const char* kVersionNumber = TAMLET_VERSION;
inline constexpr const char* kProgramVersion = "Version " TAMLET_VERSION;
inline constexpr const char* kConfigurationVersion = "1.00";
inline constexpr const char* kJobFileVersion = "1.00";
inline constexpr const char* kJobFileExtension = ".TML";

extern std::string ProgramDirectory;  // always ends with a backslash once set
extern std::string ConfigFileName;    // ProgramDirectory + "TAMLET.INI"
extern std::string HelpFileName;      // ProgramDirectory + "TAMLET.HLP"
extern bool BatchMode;                // set before the first command-line job runs

}  // namespace merge
