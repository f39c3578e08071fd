// The activity log: one dated line per notable event of a merge.
#pragma once
#include <string>

#include "merge/configuration.h"
#include "merge/program_values.h"
#include "merge/reporter.h"

namespace merge {

// Appends "mm/dd/yyyy at hh:mm:ss -> message" (cut to 255 characters) to
// the configuration's LogFileName when its UseActivityLog is on; a failed
// close is told.
void LogActivity(const ConfigurationRecord& configuration, const std::string& message, Reporter& reporter);

// True when the configuration's log is on and is the configuration file
// itself (by identity: through links and other spellings, or as the same
// new file). Its lines would fill TAMLET.INI, so such a log is kept nowhere.
bool LogIsConfigurationFile(const ConfigurationRecord& configuration, const ProgramPaths& paths);
// The configuration a run logs with: `configuration`, its log off when it
// is the configuration file.
ConfigurationRecord RunConfiguration(const ConfigurationRecord& configuration, const ProgramPaths& paths);

// Appends line and CR LF to the file in one write, creating it when missing;
// an end-of-file mark in its last 128 bytes is cut off first. Several
// processes may append at once. Answers whether the close succeeded (a
// failure is told); an open or write failure ends the run through the
// reporter.
[[nodiscard]] bool AppendLine(const std::string& fileName, const std::string& line, Reporter& reporter);

}  // namespace merge
