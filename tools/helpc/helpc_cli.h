// The command line of tamlet-helpc:
//   tamlet-helpc SOURCE -o FILE.HLP   compile help source
//   tamlet-helpc --dump FILE.HLP      print a help file back as source
// Answers the exit code: 0 done, 1 bad usage, bad source or unreadable files.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace helpc {

[[nodiscard]] int RunHelpCompiler(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace helpc
