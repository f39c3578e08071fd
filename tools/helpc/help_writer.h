// Writes a compiled help document as a help file (identifier "OPH1").
#pragma once
#include <string>

#include "helpc/diagnostic.h"
#include "helpc/help_source.h"

namespace helpc {

// False, with errors in `diagnostics`, when the document exceeds what the
// format or the help window can hold (a topic larger than the reader's text
// buffer, names over 64 KB, too many index entries, a file over the size the
// help window opens).
[[nodiscard]] bool WriteHelpFile(const HelpDocument& document, std::string* bytes, Diagnostics* diagnostics);

}  // namespace helpc
