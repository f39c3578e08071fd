// Which product the source directory holds, from its reference file INSTALL.REF.
#pragma once
#include <string>

#include "installer/install_state.h"

namespace installer {

// Sets ReferenceFilePath and ProductId from the reference file in SourcePath
// and loads that row into the state. A missing file selects the generic
// collection; a file without a known "[KEY]" line keeps the previous product.
// A read error ends the run as an I/O failure.
void SelectProduct(InstallState& state);

}  // namespace installer
