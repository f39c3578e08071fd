// The merge program's command line: its words and what they ask for.
#pragma once
#include <string>
#include <vector>

namespace app {

// The program's arguments in code page 437: the blank-separated words of the
// command line, as DOS hands them over (no quoting, no empty arguments).
std::vector<std::string> Arguments(int argc, char** argv);

// "/H", "/HELP", "/?", "?", "-h" or "--help", in any letter case.
bool IsHelpRequest(const std::string& argument);

// What the command line asks for. The help words count as the first
// argument (elsewhere the DOS ones are job names); a word that begins with
// '-' is an option wherever it stands until "--", which ends the options (a
// job file so named follows "--" or is named "./-name"). No job names, as
// with "--" alone, ask for the menu.
enum class Request { kMenu, kJobs, kHelp, kVersion, kUnknownOption };
// `option` receives the unknown option; `jobs` the job names: the words
// without the "--" that ended the options.
[[nodiscard]] Request ReadRequest(const std::vector<std::string>& arguments, std::string* option,
                                  std::vector<std::string>* jobs);

// "tamlet: unknown option '-x'" and where to look, on standard error.
void ReportUnknownOption(const std::string& option);

}  // namespace app
