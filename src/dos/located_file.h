// A DOS name located on the host once. What is checked about a file (that it
// exists, that two names are one file) and what is then opened come from one
// record, so the name is not looked up again for each, and a name that comes
// to mean another file meanwhile cannot swap the file checked for another.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dos/errors.h"
#include "dos/devices.h"

namespace dos {

class LocatedFile {
 public:
  const std::string& Name() const { return name_; }  // the full DOS name
  // 0, or the DOS error every use of the name answers (a missing directory
  // on the way, a refused device, a name two host entries share, ...).
  ErrorCode Error() const { return error_; }
  DeviceKind device() const { return device_; }
  // A usable device, or an existing host entry (file or directory).
  bool Exists() const { return error_ == 0 && exists_; }
  bool IsDirectory() const { return directory_; }
  bool IsReadOnly() const { return readOnly_; }  // an existing entry without its write bit
  // An existing host entry that is neither a regular file nor a directory: a
  // FIFO, a socket or a device node, whose reads may wait for ever or never end.
  bool IsSpecialNode() const { return Exists() && node_; }
  // For a name that two host entries share (error 2): their host paths, as text.
  const std::vector<std::string>& SharedBy() const { return shared_; }

 private:
  friend LocatedFile Locate(const std::string& dosName);
  friend LocatedFile LocateHostPath(const std::string& hostPath, const std::string& shownAs);
  friend ErrorCode HostPathOfDosName(const std::string& dosName, std::string* hostPath);
  friend ErrorCode DosNameOfHostPath(const std::string& hostPath, std::string* dosName);
  friend LocatedFile LocateBesideProgram(const std::string& hostPath);
  friend class File;
  void NoteEntry(const struct stat& st);  // what an existing entry is
  friend bool SameHostFile(const LocatedFile& a, const LocatedFile& b);
  friend bool SameHostEntry(const LocatedFile& a, const LocatedFile& b);

  std::string name_;
  ErrorCode error_ = kOk;
  DeviceKind device_ = DeviceKind::kNone;
  std::string host_;  // the host path; a new file's when the entry is missing
  bool exists_ = false;
  bool directory_ = false;
  bool node_ = false;  // a FIFO, socket or device node of the host: written where it is
  bool readOnly_ = false;
  bool hostNamed_ = false;  // by a host path: a new file gets that very name, not a DOS form
  // What the entry was when located; opening finds the same file or fails.
  uint64_t dev_ = 0;
  uint64_t ino_ = 0;
  std::vector<std::string> shared_;
};

// Finds what `dosName` names: a device, or its host entry (which may be missing).
[[nodiscard]] LocatedFile Locate(const std::string& dosName);

// What a host path names (relative to the host working directory), whether
// or not a drive reaches it; a missing entry is created under exactly that
// host name. Its name is `shownAs` when given, else the DOS name it is shown
// under, or, where no drive reaches it, the host path itself.
[[nodiscard]] LocatedFile LocateHostPath(const std::string& hostPath, const std::string& shownAs = "");

// The full DOS name under which the program shows and opens an existing
// host entry: 0, kPathNotFound when no drive reaches it, kFileNotFound when
// it is missing or no DOS name names it alone.
[[nodiscard]] ErrorCode DosNameOfHostPath(const std::string& hostPath, std::string* dosName);
// The host path of the one existing entry a DOS name names: 0 or its error
// (a device has none: kFileNotFound).
[[nodiscard]] ErrorCode HostPathOfDosName(const std::string& dosName, std::string* hostPath);
// A file the program ships outside every drive (its shared help file), by
// host path: a relative one from the directory of the running executable.
// No drive need map it; its name is the host path. Only for reading.
[[nodiscard]] LocatedFile LocateBesideProgram(const std::string& hostPath);

// True when both name one existing host file (device and inode). A device
// is never the same file as anything: reading one never empties another.
[[nodiscard]] bool SameHostFile(const LocatedFile& a, const LocatedFile& b);
[[nodiscard]] bool SameHostFile(const std::string& a, const std::string& b);
// As SameHostFile, and also true when both are missing and would be made
// as one host file: a name that another file's writer would create; or when
// one is a missing entry named by host path whose name differs from the
// other's only in letter case, in the same directory.
[[nodiscard]] bool SameHostEntry(const LocatedFile& a, const LocatedFile& b);

// True when the file is CON and the screen keeps it: callers refuse such a
// name with a message of their own before they open anything.
[[nodiscard]] bool IsHeldConsole(const LocatedFile& file);

}  // namespace dos
