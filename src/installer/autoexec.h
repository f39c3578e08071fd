// The SET statement a product needs in C:\AUTOEXEC.BAT.
#pragma once
#include <string>

#include "installer/install_state.h"
#include "installer/start_screen.h"

namespace installer {

// Offers the SET statement for the product's SetVariable and DestinationPath
// (in full) and, on Yes, puts it first in C:\AUTOEXEC.BAT after saving the old
// file as C:\AUTOEXEC.OLD. When that backup fails C:\AUTOEXEC.BAT is left as it is;
// a failure to read or write the files after it ends the run (Runtime error),
// with C:\AUTOEXEC.BAT still whole.
void UpdateAutoexec(const InstallState& state, StartScreen& screen);

}  // namespace installer
