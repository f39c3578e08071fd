#include "app/program_paths.h"

#include <cstdlib>
#include <string>

#include "dos/cp437.h"
#include "dos/drives.h"
#include "dos/file_exists.h"
#include "dos/path_utils.h"
#include "merge/program_values.h"
#include "screens/show_help.h"

namespace app {

void SetProgramPaths(merge::ProgramPaths* paths) {
  const char* env = std::getenv("TAMLET");
  // The environment is in the host's UTF-8; the program speaks code page 437.
  std::string directory =
      env != nullptr && *env != '\0' ? dos::Utf8TextToCp437(env) : dos::CurrentDirectory();
  if (!dos::IsValidDirectory(directory)) directory = dos::CurrentDirectory();
  paths->ProgramDirectory = dos::AddBackslash(directory);
  paths->ConfigFileName = paths->ProgramDirectory + "TAMLET.INI";
  paths->HelpFileName = paths->ProgramDirectory + "TAMLET.HLP";
  // TAMLET_SHARED_DIR (from the build: "../share/tamlet") is relative to bin.
  screens::SetSharedHelpFile(TAMLET_SHARED_DIR "/TAMLET.HLP");
}

}  // namespace app
