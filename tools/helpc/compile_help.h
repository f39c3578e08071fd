// Help source to help file in one step.
#pragma once
#include <string>

#include "helpc/diagnostic.h"

namespace helpc {

// True with the file in `bytes` when the source has no errors; errors and
// warnings go to `diagnostics` either way.
[[nodiscard]] bool CompileHelp(const std::string& source, std::string* bytes, Diagnostics* diagnostics);

}  // namespace helpc
