// Where the merge program keeps its own files.
#pragma once
#include "merge/program_values.h"

namespace app {

// The program directory from TAMLET (used as given) when it names a directory,
// else the current directory; then ConfigFileName and HelpFileName in it.
// Without a TAMLET.HLP there, F1 opens the one the program ships (share/tamlet
// beside its bin directory) by host path.
void SetProgramPaths(merge::ProgramPaths* paths);

}  // namespace app
