// Runs the built tamlet binary in a test's drive, without a terminal.
#pragma once
#include <string>
#include <vector>

namespace app_testing {

struct ProcessResult {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs TAMLET_BINARY_DIR/tamlet with the arguments in host directory `cwd`,
// standard input from the host file `input`. The environment is this
// process's without TAMLET, with `env` entries ("TAMLET=C:\", "LANG=C") in
// place of its own. A `stdoutPath` receives standard output instead of `out`.
ProcessResult RunTamlet(const std::vector<std::string>& arguments, const std::string& cwd,
                        const std::vector<std::string>& env = {}, const std::string& input = "/dev/null",
                        const std::string& stdoutPath = "");

}  // namespace app_testing
