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
// The ten lines of command-line help.
void PrintHelp(std::FILE* out);

// Runs the job file of every argument in order (its extension made ".TML");
// a missing job file is only logged.
void RunBatch(const std::vector<std::string>& arguments);

}  // namespace app
