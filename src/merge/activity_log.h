// The activity log: one dated line per notable event of a merge.
#pragma once
#include <string>

namespace merge {

// Appends "mm/dd/yyyy at hh:mm:ss -> message" (cut to 255 characters) to
// Configuration.LogFileName when Configuration.UseActivityLog is on.
void LogActivity(const std::string& message);

// True when the activity log is on and is the configuration file (by
// identity: through links and other spellings). Such a log is kept
// nowhere: its lines would fill TAMLET.INI.
bool LogIsConfigurationFile();

// Appends line and CR LF to the file in one write, creating it when missing;
// an end-of-file mark in its last 128 bytes is cut off first. Several
// processes may append at once. Answers whether the close succeeded; an open
// or write failure ends the program.
[[nodiscard]] bool AppendLine(const std::string& fileName, const std::string& line);

}  // namespace merge
