// The texts the command line asks for: the command-line help and the version.
#pragma once
#include <cstdio>

#include "dos/errors.h"

namespace app {

// The ten lines of command-line help, then the options and the environment;
// answers 0 or the DOS error number of a failed write.
[[nodiscard]] dos::ErrorCode PrintHelp(std::FILE* out);
// "tamlet 1.00"; answers as PrintHelp does.
[[nodiscard]] dos::ErrorCode PrintVersion(std::FILE* out);

}  // namespace app
