/*
 * Parses the source and writes the help file only if the diagnostics hold no error; warnings do
 * not stop it.
 */
#include "helpc/compile_help.h"

#include "helpc/help_source.h"
#include "helpc/help_writer.h"

namespace helpc {

bool CompileHelp(const std::string& source, std::string* bytes, Diagnostics* diagnostics) {
  HelpDocument document = ParseHelpSource(source, diagnostics);
  return !HasErrors(*diagnostics) && WriteHelpFile(document, bytes, diagnostics);
}

}  // namespace helpc
