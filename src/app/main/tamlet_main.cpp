// tamlet: the template merge program.
#include <cstdio>
#include <string>
#include <vector>

#include "app/batch_run.h"
#include "app/help_text.h"
#include "app/name_lookup.h"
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
  const app::CommandLine line = app::ReadCommandLine(argc, argv);

  // Before anything else, so that these touch no file and need no drive map.
  switch (line.action) {
    case app::CommandLine::Action::kHelp: return Printed(app::PrintHelp(stdout));
    case app::CommandLine::Action::kVersion: return Printed(app::PrintVersion(stdout));
    case app::CommandLine::Action::kRefused: app::ReportRefusal(line.refusal); return 2;
    case app::CommandLine::Action::kDosName:
      dos::InitDrives();
      return app::PrintDosNames(line.names, stdout);
    case app::CommandLine::Action::kHostName:
      dos::InitDrives();
      return app::PrintHostNames(line.names, stdout);
    case app::CommandLine::Action::kMenu:
    case app::CommandLine::Action::kJobs: break;
  }
  if (std::string refused = app::RefusedSetting(line); !refused.empty()) {
    app::ReportRefusal(refused);
    return 2;
  }
  const bool menu = line.action == app::CommandLine::Action::kMenu;
  // A merge named by its files alone, and a check, leave no settings behind.
  const bool keepsSettings = !line.NamelessMerge() && !line.check;
  dos::InitDrives();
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
  screens::ReadConfiguration(keepsSettings);
  if (line.NamelessMerge()) screens::Configuration.UseActivityLog = line.log;
  if (line.log) screens::Configuration.UseActivityLog = true;
  if (merge::LogIsConfigurationFile(screens::Configuration, screens::Paths)) {
    dialogs::OkBox(" Error! ", "The activity log " + screens::Configuration.LogFileName +
                                   " is the configuration file!  Tamlet will keep no log.");
  }
  screens::InstallProgramCommands();
  app::BatchOutcome outcome;
  if (menu) {
    screens::RunMainMenu();
  } else {
    // A batch job that reads or writes CON gets the terminal: the screen goes, as it would at the end.
    dos::SetConsoleRelease(&kit::ShutdownKit);
    outcome = app::RunBatch(line, screens::Configuration, screens::Paths);
  }
  if (keepsSettings) screens::WriteConfigurationAtEnd();
  dialogs::RestoreScreen();
  // After the screen is given back, so that a terminal shows them too.
  app::ReportSkippedJobs(outcome.skipped);
  std::fflush(stdout);
  std::fflush(stderr);
  return outcome.exitCode;
}
