/*
 * Binds the Up and Down keys in the dialog command table and makes ShowHelp the help procedure
 * everywhere.
 */
#include "screens/program_commands.h"

#include "kit/commands.h"
#include "screens/show_help.h"

namespace screens {

void InstallProgramCommands() {
  kit::CommandTable& dialogKeys = kit::Commands(kit::TableKind::kDialog);
  dialogKeys.Bind(kit::Key::kUp, kit::kCmdArrowUp);
  dialogKeys.Bind(kit::Key::kDown, kit::kCmdArrowDown);
  kit::SetHelpProcEverywhere(&ShowHelp);
}

}  // namespace screens
