// The activity log: one dated line per notable event of a merge.
#pragma once
#include <string>

#include "merge/configuration.h"
#include "merge/reporter.h"

namespace merge {

// Appends "mm/dd/yyyy at hh:mm:ss -> message" (cut to 255 characters) to
// the configuration's LogFileName when its UseActivityLog is on; a failed
// close is told.
void LogActivity(const ConfigurationRecord& configuration, const std::string& message, Reporter& reporter);

// Appends line and CR LF to the file in one write, creating it when missing;
// an end-of-file mark in its last 128 bytes is cut off first. Several
// processes may append at once. Answers whether the close succeeded (a
// failure is told); an open or write failure ends the program.
[[nodiscard]] bool AppendLine(const std::string& fileName, const std::string& line, Reporter& reporter);

}  // namespace merge
