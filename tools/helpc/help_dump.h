// Prints a help file back as help source. Every line becomes a verbatim
// line, so a file made by this compiler compiles back to the same bytes.
#pragma once
#include <ostream>

#include "helpfile/help_file.h"

namespace helpc {

// Written topic by topic: the topics of a small file may unpack to
// gigabytes (65535 topics can share one packed text), so no more than one
// topic's source is held at a time. Stops once `out` fails.
void DumpHelpFile(const helpfile::HelpFile& file, std::ostream& out);

}  // namespace helpc
