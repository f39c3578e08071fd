// The program's additions to the kit's command tables.
#pragma once

namespace screens {

// Up and Down in the dialogs become the program's arrow commands (245, 246),
// and F1 everywhere calls ShowHelp.
void InstallProgramCommands();

}  // namespace screens
