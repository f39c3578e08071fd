#include "dialogs/file_utils.h"

#include <cctype>

#include "dialogs/message_box.h"
#include "dialogs/path_utils.h"
#include "dos/drives.h"
#include "dos/errors.h"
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
  if (name.empty()) return false;
  if (name.size() > 3 && OnPhantomFloppy(name)) return false;
  uint8_t attr = 0;
  if (dos::GetAttributes(name, &attr) != dos::kOk) return false;
  return (attr & (dos::kAttrDirectory | dos::kAttrVolume)) == 0;
}

bool IsValidDirectory(const std::string& dir) {
  std::string d = RemoveBackslash(dir);
  const char startDrive = dos::CurrentDrive();
  const std::string startDirectory = dos::CurrentDirectory();
  char otherDrive = 0;
  std::string otherDirectory;
  if (d.size() >= 2 && d[1] == ':' &&
      std::toupper(static_cast<unsigned char>(d[0])) != startDrive) {
    if (OnPhantomFloppy(d)) return false;
    otherDrive = static_cast<char>(std::toupper(static_cast<unsigned char>(d[0])));
    if (dos::ChangeDrive(otherDrive) != dos::kOk) {
      dos::ChangeDirectory(startDirectory);
      return false;
    }
    otherDirectory = dos::CurrentDirectory();
  }
  const bool valid = dos::ChangeDirectory(d) == dos::kOk;
  if (otherDrive != 0) dos::ChangeDirectory(otherDirectory);
  dos::ChangeDrive(startDrive);
  dos::ChangeDirectory(startDirectory);
  return valid;
}

bool CloseWithMessage(dos::File& file) { return ReportClose(file.Close()); }
bool CloseWithMessage(dos::TextReader& file) { return ReportClose(file.Close()); }
bool CloseWithMessage(dos::TextWriter& file) { return ReportClose(file.Close()); }

void EraseWithMessage(const std::string& name) {
  if (name.empty() || !FileExists(name)) return;
  dos::SetAttributes(name, 0);
  if (dos::Erase(name) != dos::kOk) OkBox(" Error! ", "Could not erase the file " + name + ".");
}

}  // namespace dialogs
