// Prints a help file back as help source. Every line becomes a verbatim
// line, so a file made by this compiler compiles back to the same bytes.
#pragma once
#include <string>

#include "helpfile/help_file.h"

namespace helpc {

std::string DumpHelpFile(const helpfile::HelpFile& file);

}  // namespace helpc
