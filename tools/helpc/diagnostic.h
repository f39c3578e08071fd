// Errors and warnings of the help compiler, each tied to a source line.
#pragma once
#include <string>
#include <vector>

namespace helpc {

struct Diagnostic {
  int line = 0;  // 1-based source line; 0 when no line applies
  bool warning = false;
  std::string message;
};

using Diagnostics = std::vector<Diagnostic>;

bool HasErrors(const Diagnostics& diagnostics);

// "FILE:LINE: error: message" (the line left out when it is 0).
std::string FormatDiagnostic(const std::string& file, const Diagnostic& diagnostic);

}  // namespace helpc
