/*
 * Tells errors from warnings in a diagnostics list and formats single entries for printing.
 */
#include "helpc/diagnostic.h"

#include <algorithm>

namespace helpc {

bool HasErrors(const Diagnostics& diagnostics) {
  return std::any_of(diagnostics.begin(), diagnostics.end(),
                     [](const Diagnostic& d) { return !d.warning; });
}

std::string FormatDiagnostic(const std::string& file, const Diagnostic& diagnostic) {
  std::string text = file;
  if (diagnostic.line > 0) text += ":" + std::to_string(diagnostic.line);
  text += diagnostic.warning ? ": warning: " : ": error: ";
  return text + diagnostic.message;
}

}  // namespace helpc
