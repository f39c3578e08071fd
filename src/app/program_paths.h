// Where the merge program keeps its own files.
#pragma once

namespace app {

// ProgramDirectory from TAMLET (used as given) when it names a directory,
// else the current directory; then ConfigFileName and HelpFileName in it.
void SetProgramPaths();

}  // namespace app
