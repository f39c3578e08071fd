#include "dos/file_exists.h"

#include <cctype>

#include "dos/drives.h"
#include "dos/path_utils.h"
#include "dos/version.h"

namespace dos {

namespace {

// A drive letter that stands in for the other floppy must not be touched.
bool OnPhantomFloppy(const std::string& name) {
  return name.size() >= 2 && name[1] == ':' &&
         IsPhantomFloppy(static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
}

}  // namespace

bool FileExists(const std::string& name) {
  if (name.empty() || (name.size() > 3 && OnPhantomFloppy(name))) return false;
  return FileExists(Locate(name));
}

// Host entries are files or directories: there are no volume labels to leave out.
bool FileExists(const LocatedFile& file) {
  return !OnPhantomFloppy(file.Name()) && file.Exists() && !file.IsDirectory();
}

bool IsValidDirectory(const std::string& dir) {
  const std::string d = RemoveBackslash(dir);
  if (d.size() >= 2 && d[1] == ':' &&
      std::toupper(static_cast<unsigned char>(d[0])) != CurrentDrive() && OnPhantomFloppy(d)) {
    return false;
  }
  // Asked without entering it, so no drive's current directory ever moves.
  return CanChangeDirectory(d);
}

}  // namespace dos
