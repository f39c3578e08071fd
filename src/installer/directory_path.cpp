#include "installer/directory_path.h"

#include "dos/drives.h"
#include "dos/entry_ops.h"
#include "dos/errors.h"
#include "dos/path.h"
#include "dos/path_utils.h"

namespace installer {

dos::ErrorCode CreateDirectoryPath(const std::string& path) {
  const std::string noted = dos::CurrentDirectory();
  if (path.size() >= 2 && path[1] == ':') {
    if (dos::ErrorCode err = dos::ChangeDrive(dos::UpCase(static_cast<unsigned char>(path[0])))) {
      dos::RuntimeError(err, path);
    }
  }
  // The full form gives "\X" and "D:X" the meaning DOS gives them.
  const std::string full = dos::AddBackslash(dos::FullPath(path));
  // The walk moves the current directory of the path's drive: a destination
  // relative to it ("D:APPS") must still name the directory made here.
  const std::string notedThere = dos::CurrentDirectory();
  dos::ErrorCode error = dos::kOk;
  for (size_t slash = full.find('\\', 3); slash != std::string::npos && error == dos::kOk;
       slash = full.find('\\', slash + 1)) {
    const std::string level = full.substr(0, slash);
    if (dos::ChangeDirectory(level) != dos::kOk) {
      error = dos::MakeDirectory(level);
      if (error == dos::kOk) error = dos::ChangeDirectory(level);
    }
  }
  // Back where the call began, directories that were there a moment ago.
  (void)dos::ChangeDirectory(notedThere);
  (void)dos::ChangeDrive(noted[0]);
  (void)dos::ChangeDirectory(noted);
  return error;
}

}  // namespace installer
