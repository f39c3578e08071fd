// The merge program's command line: the help request and batch mode.
#pragma once
#include <cstdio>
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
// '-' is an option wherever it stands (a job file so named is "./-name").
enum class Request { kMenu, kJobs, kHelp, kVersion, kUnknownOption };
// `option` receives the unknown option.
[[nodiscard]] Request ReadRequest(const std::vector<std::string>& arguments, std::string* option);

// The ten lines of command-line help; answers 0 or the DOS error number of
// a failed write.
[[nodiscard]] int PrintHelp(std::FILE* out);
// "tamlet 1.00"; answers as PrintHelp does.
[[nodiscard]] int PrintVersion(std::FILE* out);
// "tamlet: unknown option '-x'" and where to look, on standard error.
void ReportUnknownOption(const std::string& option);

// A job of the command line that did not run, and why.
struct SkippedJob {
  std::string jobFileName;
  std::string reason;
};

// Runs the job file of every argument in order (its extension made ".TML");
// a missing job file, template or data file is only logged. Answers the jobs
// that did not run.
std::vector<SkippedJob> RunBatch(const std::vector<std::string>& arguments);
// One line per skipped job on standard error.
void ReportSkippedJobs(const std::vector<SkippedJob>& skipped);

}  // namespace app
