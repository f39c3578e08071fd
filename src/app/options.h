// The merge program's command line: job names as on DOS, and options in the
// GNU style ("-o FILE", "--output FILE" and "--output=FILE" alike).
#pragma once
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  enum class Action { kMenu, kJobs, kHelp, kVersion, kDosName, kHostName, kRefused };
  Action action = Action::kMenu;
  // The job names in code page 437: the blank-separated words, as DOS hands
  // them over. A word that begins with '-' is an option, up to "--".
  std::vector<std::string> jobs;
  // Host paths as given (never split at blanks); "-" is standard input or
  // output; empty when not given.
  std::string templatePath, dataPath, outputPath;
  std::vector<std::string> settings;  // "KEY=VALUE" in code page 437, in order
  bool log = false;        // --log: the activity log for a merge without job names
  bool keepGoing = false;  // -k: a runtime error ends its job only
  bool strict = false;     // --strict: StrictData for every job
  bool check = false;      // --check: every check, nothing written
  std::vector<std::string> names;  // the operands of --dos-name (host paths) or --host-name (DOS paths)
  std::string refusal;     // kRefused: what is wrong, to be said with exit code 2

  // A merge named by -t, -d or -o alone, with no job file.
  bool NamelessMerge() const { return action == Action::kJobs && jobs.empty(); }
  bool NamesFiles() const { return !templatePath.empty() || !dataPath.empty() || !outputPath.empty(); }
};

// Reads argv (the program's name left out). The DOS help words count as the
// first argument only (elsewhere they are job names).
CommandLine ReadCommandLine(int argc, char** argv);

// "tamlet: <refusal>" and where to look, on standard error.
void ReportRefusal(const std::string& refusal);

}  // namespace app
