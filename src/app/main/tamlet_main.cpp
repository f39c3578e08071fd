// tamlet: the template merge program.
#include <cstdio>
#include <string>
#include <vector>

#include "app/batch_run.h"
#include "app/help_text.h"
#include "app/options.h"
#include "app/program_paths.h"
#include "dialogs/halt.h"
#include "dialogs/message_box.h"
#include "dialogs/screen_ops.h"
#include "dos/devices.h"
#include "dos/drives.h"
#include "dos/errors.h"
#include "kit/kit.h"
#include "merge/activity_log.h"
#include "screens/main_menu.h"
#include "screens/program_commands.h"
#include "screens/program_state.h"
#include "screens/tamlet_backdrop.h"

namespace {

// The help and version lines end the program; a write that failed ends it
// as every other failed write does.
int Printed(dos::ErrorCode error) {
  if (error != dos::kOk) dos::RuntimeError(error, "");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = app::Arguments(argc, argv);

  // Before anything else, so that these touch no file and need no drive map.
  std::string option;
  std::vector<std::string> jobs;
  const app::Request request = app::ReadRequest(arguments, &option, &jobs);
  switch (request) {
    case app::Request::kHelp: return Printed(app::PrintHelp(stdout));
    case app::Request::kVersion: return Printed(app::PrintVersion(stdout));
    case app::Request::kUnknownOption: app::ReportUnknownOption(option); return 2;
    case app::Request::kMenu:
    case app::Request::kJobs: break;
  }
  dos::InitDrives();
  const bool menu = request == app::Request::kMenu;
  kit::InitKit(menu ? kit::ScreenNeed::kRequired : kit::ScreenNeed::kOptional);
  dialogs::ResetScreen();
  if (menu && !kit::HasScreen()) {
    std::fputs("tamlet: the interactive menu needs a terminal\n"
               "tamlet: to run jobs, name their job files: tamlet JOB1 JOB2 ...\n",
               stderr);
    dialogs::RestoreScreenAndHalt(1);
  }
  screens::ShowBackdrop();
  app::SetProgramPaths(&screens::Paths);
  screens::ReadConfiguration();
  if (merge::LogIsConfigurationFile(screens::Configuration, screens::Paths)) {
    dialogs::OkBox(" Error! ", "The activity log " + screens::Configuration.LogFileName +
                                   " is the configuration file!  Tamlet will keep no log.");
  }
  screens::InstallProgramCommands();
  std::vector<app::SkippedJob> skipped;
  if (menu) {
    screens::RunMainMenu();
  } else {
    // A batch job that reads or writes CON gets the terminal: the screen goes, as it would at the end.
    dos::SetConsoleRelease(&kit::ShutdownKit);
    skipped = app::RunBatch(jobs, screens::Configuration, screens::Paths);
  }
  screens::WriteConfigurationAtEnd();
  dialogs::RestoreScreen();
  // After the screen is given back, so that a terminal shows them too.
  app::ReportSkippedJobs(skipped);
  std::fflush(stdout);
  std::fflush(stderr);
  return skipped.empty() ? 0 : 2;
}
