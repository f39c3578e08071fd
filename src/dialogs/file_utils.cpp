#include "dialogs/file_utils.h"

#include <cctype>

#include "dialogs/message_box.h"
#include "dialogs/path_utils.h"
#include "dos/drives.h"
#include "dos/entry_ops.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/version.h"

namespace dialogs {

namespace {

// A drive letter that stands in for the other floppy must not be touched.
bool OnPhantomFloppy(const std::string& name) {
  return name.size() >= 2 && name[1] == ':' &&
         dos::IsPhantomFloppy(static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
}

bool ReportClose(int error) {
  if (error == dos::kOk) return true;
  OkBox(" Error! ", "Attempt to close file failed!");
  return false;
}

}  // namespace

bool FileExists(const std::string& name) {
  if (name.empty() || (name.size() > 3 && OnPhantomFloppy(name))) return false;
  return FileExists(dos::Locate(name));
}

// Host entries are files or directories: there are no volume labels to leave out.
bool FileExists(const dos::LocatedFile& file) {
  return !OnPhantomFloppy(file.Name()) && file.Exists() && !file.IsDirectory();
}

bool IsValidDirectory(const std::string& dir) {
  const std::string d = RemoveBackslash(dir);
  if (d.size() >= 2 && d[1] == ':' &&
      std::toupper(static_cast<unsigned char>(d[0])) != dos::CurrentDrive() && OnPhantomFloppy(d)) {
    return false;
  }
  // Asked without entering it, so no drive's current directory ever moves.
  return dos::CanChangeDirectory(d);
}

bool CloseWithMessage(dos::File& file) { return ReportClose(file.Close()); }
bool CloseWithMessage(dos::TextReader& file) { return ReportClose(file.Close()); }
bool CloseWithMessage(dos::TextWriter& file) { return ReportClose(file.Close()); }

void EraseWithMessage(const std::string& name) {
  if (name.empty() || !FileExists(name)) return;
  // A read-only file goes too. Its attributes are not cleared first: the name
  // may be a link, or one of two names, whose file stays and keeps them.
  if (dos::Erase(name, dos::EraseRule::kEvenReadOnly) != dos::kOk) {
    OkBox(" Error! ", "Could not erase the file " + name + ".");
  }
}

}  // namespace dialogs
