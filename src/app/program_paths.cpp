#include "app/program_paths.h"

#include <cstdlib>
#include <string>

#include "dialogs/file_utils.h"
#include "dialogs/path_utils.h"
#include "dos/drives.h"
#include "merge/program_values.h"

namespace app {

void SetProgramPaths() {
  const char* env = std::getenv("TAMLET");
  std::string directory = env != nullptr && *env != '\0' ? env : dos::CurrentDirectory();
  if (!dialogs::IsValidDirectory(directory)) directory = dos::CurrentDirectory();
  merge::ProgramDirectory = dialogs::AddBackslash(directory);
  merge::ConfigFileName = merge::ProgramDirectory + "TAMLET.INI";
  merge::HelpFileName = merge::ProgramDirectory + "TAMLET.HLP";
}

}  // namespace app
