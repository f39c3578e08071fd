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
// standard input from /dev/null. The environment is this process's without
// TAMLET, plus `env` entries ("TAMLET=C:\").
ProcessResult RunTamlet(const std::vector<std::string>& arguments, const std::string& cwd,
                        const std::vector<std::string>& env = {});

}  // namespace app_testing
