// tamlet: the template merge program.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "merge/config_file.h"
#include "app/program_paths.h"
#include "dialogs/halt.h"
#include "dialogs/screen_ops.h"
#include "dos/drives.h"
#include "kit/kit.h"
#include "screens/main_menu.h"
#include "screens/program_commands.h"
#include "screens/tamlet_backdrop.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = app::Arguments(argc, argv);

  if (!arguments.empty() && app::IsHelpRequest(arguments[0])) {
    app::PrintHelp(stdout);
    return 0;
  }
  // After the help request, so that its lines stay on the user's screen and
  // help needs no drive map.
  dos::InitDrives();
  kit::InitKit(arguments.empty() ? kit::ScreenNeed::kRequired : kit::ScreenNeed::kOptional);
  dialogs::ResetScreen();
  if (arguments.empty() && !kit::HasScreen()) {
    std::fputs("tamlet: the interactive menu needs a terminal\n"
               "tamlet: to run jobs, name their job files: tamlet JOB1 JOB2 ...\n",
               stderr);
    dialogs::RestoreScreenAndHalt(1);
  }
  screens::ShowBackdrop();
  app::SetProgramPaths();
  merge::ReadConfiguration();
  screens::InstallProgramCommands();
  if (arguments.empty()) {
    screens::RunMainMenu();
  } else {
    app::RunBatch(arguments);
  }
  merge::WriteConfiguration();
  dialogs::RestoreScreenAndHalt(0);
}
