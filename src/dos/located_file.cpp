// Locating DOS names once, and the same-file test over what was located.
#include "dos/located_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "dos/cp437.h"
#include "dos/errors.h"
#include "dos/host_fs.h"
#include "dos/cp437.h"
#include "dos/drives.h"
#include "dos/names.h"
#include "dos/path.h"

namespace dos {

// The full name is stored first, so Name() is filled even when locating fails. A device returns
// before any host lookup, which leaves its host path empty and its device and inode numbers 0.
LocatedFile Locate(const std::string& dosName) {
  LocatedFile file;
  file.name_ = FullPath(dosName);
  if (const Device device = FindDevice(dosName)) {
    file.device_ = device.kind;
    file.error_ = device.error;
    // Set even for a refused device; Exists() still answers false then, because it tests error_
    // first.
    file.exists_ = true;
    return file;
  }
  HostFile host;
  file.error_ = LocateHost(dosName, &host);
  // Copied before the error return, since these paths come together with an error.
  for (const std::string& path : host.shared) file.shared_.push_back(Utf8TextToCp437(path));
  if (file.error_ != kOk) return file;
  file.host_ = std::move(host.host);
  file.exists_ = host.exists;
  if (host.exists) file.NoteEntry(host.st);
  return file;
}

void LocatedFile::NoteEntry(const struct stat& st) {
  directory_ = S_ISDIR(st.st_mode);
  node_ = !directory_ && !S_ISREG(st.st_mode);
  // The qualifier is needed: inside the class the plain name would find the member IsReadOnly(),
  // which takes no argument.
  readOnly_ = dos::IsReadOnly(st);
  dev_ = st.st_dev;
  ino_ = st.st_ino;
}

namespace {

// Absolute and without "." or "..", as the shell's working directory reads it.
std::string AbsoluteHostPath(const std::string& hostPath) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(hostPath, error);
  if (error) path = hostPath;
  // This works on the text alone and follows no links: "/a/b/../c/" becomes "/a/c/". The loop
  // below then drops the last slash, so that HostParent() cuts off a name and not an empty
  // component; "/" itself stays.
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

// The DOS name here is only for show. The entry is found by a stat of the host path itself, so a
// path outside every drive works as well.
LocatedFile LocateHostPath(const std::string& hostPath, const std::string& shownAs) {
  LocatedFile file;
  file.hostNamed_ = true;
  file.host_ = AbsoluteHostPath(hostPath);
  if (!shownAs.empty()) {
    file.name_ = shownAs;
  } else if (std::string dosName; DosNameOfHostPath(hostPath, &dosName) == kOk) {
    file.name_ = dosName;
  } else {
    file.name_ = Utf8TextToCp437(hostPath);
  }
  struct stat st;
  if (stat(file.host_.c_str(), &st) == 0) {
    file.exists_ = true;
    file.NoteEntry(st);
  } else if (errno != ENOENT) {
    // ENOENT is left to the branch below, because it may mean either a missing entry or a missing
    // directory. When the directory is there, error_ stays kOk with exists_ false, which marks a
    // file that can be created.
    file.error_ = errno == ENOTDIR ? kPathNotFound : ErrorFromErrno(errno);
  } else if (!IsHostDirectory(HostParent(file.host_))) {
    file.error_ = kPathNotFound;
  }
  return file;
}

// Works in three steps: HostToDos tells whether a drive reaches the path, the name is rebuilt from
// the parent and the entry's own short name, and Locate must lead back to the same inode.
// `dosName` is written only on success.
ErrorCode DosNameOfHostPath(const std::string& hostPath, std::string* dosName) {
  const std::string host = AbsoluteHostPath(hostPath);
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return kFileNotFound;
  std::string name = HostToDos(host);
  if (name.empty()) return kPathNotFound;
  // A drive root such as "C:\" is three characters long and has no entry name to replace.
  if (host != "/" && name.size() > 3) {
    // The directory's DOS form, then the name the entry has in it.
    const std::string parent = HostToDos(HostParent(host));
    const std::string own = DosNameOf(HostParent(host), std::filesystem::path(host).filename().string());
    if (parent.empty() || own.empty()) return kFileNotFound;
    // A parent "C:\" already ends in a backslash and gives "C:\A.TXT"; "C:\WORK" needs one added.
    name = (parent.back() == '\\' ? parent : parent + "\\") + own;
  }
  // Only a name that leads back to this very entry is its name.
  const LocatedFile back = Locate(name);
  // Rejects a name that DOS takes for a device, one that two entries share, and one that leads to
  // another file.
  if (!back.Exists() || back.device_ != DeviceKind::kNone || back.dev_ != static_cast<uint64_t>(st.st_dev) ||
      back.ino_ != static_cast<uint64_t>(st.st_ino)) {
    return kFileNotFound;
  }
  *dosName = back.name_;
  return kOk;
}

ErrorCode HostPathOfDosName(const std::string& dosName, std::string* hostPath) {
  const LocatedFile file = Locate(dosName);
  // Tested before existence, so that a missing directory keeps its own error instead of becoming
  // kFileNotFound.
  if (file.error_ != kOk) return file.error_;
  if (!file.exists_ || file.device_ != DeviceKind::kNone) return kFileNotFound;
  *hostPath = file.host_;
  return kOk;
}

LocatedFile LocateBesideProgram(const std::string& hostPath) {
  LocatedFile file;
  std::filesystem::path host(hostPath);
  if (host.is_relative()) {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    host = program.parent_path() / host;
  }
  file.host_ = host.lexically_normal().string();
  file.name_ = Utf8TextToCp437(file.host_);
  struct stat st;
  if (stat(file.host_.c_str(), &st) != 0) {
    // A file that is merely missing leaves error_ at kOk, so callers have to ask Exists().
    if (errno != ENOENT) file.error_ = ErrorFromErrno(errno);
    return file;
  }
  file.exists_ = true;
  file.directory_ = S_ISDIR(st.st_mode);
  file.node_ = !file.directory_ && !S_ISREG(st.st_mode);
  file.readOnly_ = true;  // the program's own file is never written
  file.dev_ = st.st_dev;
  file.ino_ = st.st_ino;
  return file;
}

bool SameHostFile(const LocatedFile& a, const LocatedFile& b) {
  // Devices carry device and inode 0, so two usable ones would compare equal below without this
  // line.
  if (a.device_ != DeviceKind::kNone || b.device_ != DeviceKind::kNone) return false;
  return a.Exists() && b.Exists() && a.dev_ == b.dev_ && a.ino_ == b.ino_;
}

bool IsHeldConsole(const LocatedFile& file) { return !ConsoleUsable() && file.device() == DeviceKind::kConsole; }

bool SameHostFile(const std::string& a, const std::string& b) { return SameHostFile(Locate(a), Locate(b)); }

bool SameHostEntry(const LocatedFile& a, const LocatedFile& b) {
  if (SameHostFile(a, b)) return true;
  // error_ must be 0, so only entries whose directory was found count as missing.
  const auto missing = [](const LocatedFile& f) { return f.error_ == 0 && f.device_ == DeviceKind::kNone && !f.exists_; };
  // Missing entries have no inode to compare, so the path each would be created under decides.
  if (missing(a) && missing(b) && a.host_ == b.host_) return true;
  // A new file by host name beside the other under its name in another
  // letter case: the DOS name would then name two host files, and neither.
  const auto caseTwin = [&missing](const LocatedFile& fresh, const LocatedFile& other) {
    // `other` may exist or be missing; only `fresh` must be a new file named by host path.
    if (!missing(fresh) || !fresh.hostNamed_ || other.error_ != 0 || other.device_ != DeviceKind::kNone) return false;
    const std::string name = std::filesystem::path(fresh.host_).filename().string();
    const std::string otherName = std::filesystem::path(other.host_).filename().string();
    // The equal sizes also keep std::equal from reading past the end of otherName. "Notes.txt" and
    // "NOTES.TXT" in one directory match.
    return HostParent(fresh.host_) == HostParent(other.host_) && name.size() == otherName.size() &&
           std::equal(name.begin(), name.end(), otherName.begin(), [](char x, char y) {
             return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
  };
  // Tried both ways round, because the test treats its two arguments differently.
  return caseTwin(a, b) || caseTwin(b, a);
}

}  // namespace dos
