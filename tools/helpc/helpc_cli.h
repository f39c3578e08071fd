// The command line of tamlet-helpc:
//   tamlet-helpc SOURCE -o FILE.HLP   compile help source
//   tamlet-helpc --dump FILE.HLP      print a help file back as source
// `-o -` writes the help file to `out`; `--` ends the options. Every message
// to `err` starts with "tamlet-helpc: ". Answers the exit code: 0 done, 1 a
// bad source or a file that cannot be read or written, 2 bad usage.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace helpc {

[[nodiscard]] int RunHelpCompiler(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace helpc
