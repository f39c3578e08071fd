#include "installer/directory_path.h"

#include "dialogs/path_utils.h"
#include "dos/drives.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/path.h"

namespace installer {

void CreateDirectoryPath(const std::string& path) {
  const std::string noted = dos::CurrentDirectory();
  if (path.size() >= 2 && path[1] == ':') {
    if (int err = dos::ChangeDrive(dos::UpCase(static_cast<unsigned char>(path[0])))) {
      dos::RuntimeError(err, path);
    }
  }
  // The full form gives "\X" and "D:X" the meaning DOS gives them.
  const std::string full = dialogs::AddBackslash(dos::FullPath(path));
  for (size_t slash = full.find('\\', 3); slash != std::string::npos;
       slash = full.find('\\', slash + 1)) {
    const std::string level = full.substr(0, slash);
    if (dos::ChangeDirectory(level) != dos::kOk) {
      dos::MakeDirectory(level);
      dos::ChangeDirectory(level);
    }
  }
  dos::ChangeDrive(noted[0]);
  dos::ChangeDirectory(noted);
}

}  // namespace installer
