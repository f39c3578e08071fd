#include "app/program_paths.h"

#include <cstdlib>
#include <string>

#include "dialogs/file_utils.h"
#include "dialogs/path_utils.h"
#include "dos/cp437.h"
#include "dos/drives.h"
#include "merge/program_values.h"
#include "screens/show_help.h"

namespace app {

void SetProgramPaths() {
  const char* env = std::getenv("TAMLET");
  // The environment is in the host's UTF-8; the program speaks code page 437.
  std::string directory =
      env != nullptr && *env != '\0' ? dos::Utf8TextToCp437(env) : dos::CurrentDirectory();
  if (!dialogs::IsValidDirectory(directory)) directory = dos::CurrentDirectory();
  merge::ProgramDirectory = dialogs::AddBackslash(directory);
  merge::ConfigFileName = merge::ProgramDirectory + "TAMLET.INI";
  merge::HelpFileName = merge::ProgramDirectory + "TAMLET.HLP";
  // TAMLET_SHARED_DIR (from the build: "../share/tamlet") is relative to bin.
  screens::SetSharedHelpFile(TAMLET_SHARED_DIR "/TAMLET.HLP");
}

}  // namespace app
