// tamlet: the template merge program.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/config_file.h"
#include "app/program_paths.h"
#include "dialogs/halt.h"
#include "dos/drives.h"
#include "dos/path.h"

int main(int argc, char** argv) {
  dos::InitDrives();
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(dos::Utf8ToCp437(argv[i]));

  if (!arguments.empty() && app::IsHelpRequest(arguments[0])) {
    app::PrintHelp(stdout);
    return 0;
  }
  if (arguments.empty()) {
    // The interactive main menu is not in this build yet; it is called here.
    std::fputs("tamlet: the interactive menu needs a terminal and is not available in this build\n"
               "tamlet: to run jobs, name their job files: tamlet JOB1 JOB2 ...\n",
               stderr);
    return 1;
  }
  app::SetProgramPaths();
  app::ReadConfiguration();
  app::RunBatch(arguments);
  app::WriteConfiguration();
  dialogs::RestoreScreenAndHalt(0);
}
