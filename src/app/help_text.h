// The texts the command line asks for: the command-line help and the version.
#pragma once
#include <cstdio>

namespace app {

// The ten lines of command-line help, then the options and the environment;
// answers 0 or the DOS error number of a failed write.
[[nodiscard]] int PrintHelp(std::FILE* out);
// "tamlet 1.00"; answers as PrintHelp does.
[[nodiscard]] int PrintVersion(std::FILE* out);

}  // namespace app
