// Which name a file has: the DOS name of a host path, the host path of a
// DOS name (tamlet --dos-name, --host-name), and the hint for a job file
// that the host holds under a name the program does not show.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace app {

// One line per name on `out`: the DOS name of each host path, or the host
// path of each DOS name. A name that no drive reaches or that names no
// single file is said on standard error. Answers the exit code: 0, or 1
// when a name had no answer.
int PrintDosNames(const std::vector<std::string>& hostPaths, std::FILE* out);
int PrintHostNames(const std::vector<std::string>& dosNames, std::FILE* out);

// For a job named `argument` on the command line that was not found: when
// the host holds a file by that name (or with ".tml" added), the DOS name
// the program knows it by, else empty.
std::string DosNameOfJobArgument(const std::string& argument);

}  // namespace app
