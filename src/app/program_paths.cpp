#include "app/program_paths.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dos/cp437.h"
#include "dos/drives.h"
#include "dos/file_exists.h"
#include "dos/path_utils.h"
#include "merge/program_values.h"

namespace app {

namespace {

// The help file an installed program shares: TAMLET_SHARED_DIR (from the
// build: "../share/tamlet") beside the directory of the executable, by its
// DOS name; "" when it is missing or on no mapped drive.
std::string SharedHelpFile() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const std::filesystem::path help =
      (program.parent_path() / TAMLET_SHARED_DIR / "TAMLET.HLP").lexically_normal();
  if (!std::filesystem::is_regular_file(help, ec)) return {};
  const std::string directory = dos::HostToDos(help.parent_path().string());
  return directory.empty() ? std::string() : dos::AddBackslash(directory) + "TAMLET.HLP";
}

}  // namespace

void SetProgramPaths(merge::ProgramPaths* paths) {
  const char* env = std::getenv("TAMLET");
  // The environment is in the host's UTF-8; the program speaks code page 437.
  std::string directory =
      env != nullptr && *env != '\0' ? dos::Utf8TextToCp437(env) : dos::CurrentDirectory();
  if (!dos::IsValidDirectory(directory)) directory = dos::CurrentDirectory();
  paths->ProgramDirectory = dos::AddBackslash(directory);
  paths->ConfigFileName = paths->ProgramDirectory + "TAMLET.INI";
  paths->HelpFileName = paths->ProgramDirectory + "TAMLET.HLP";
  if (!dos::FileExists(paths->HelpFileName)) {
    if (std::string shared = SharedHelpFile(); !shared.empty()) paths->HelpFileName = shared;
  }
}

}  // namespace app
