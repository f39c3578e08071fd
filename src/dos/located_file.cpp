// Locating DOS names once, and the same-file test over what was located.
#include "dos/located_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "dos/cp437.h"
#include "dos/errors.h"
#include "dos/host_fs.h"
#include "dos/path.h"

namespace dos {

LocatedFile Locate(const std::string& dosName) {
  LocatedFile file;
  file.name_ = FullPath(dosName);
  if (const Device device = FindDevice(dosName)) {
    file.device_ = device.kind;
    file.error_ = device.error;
    file.exists_ = true;
    return file;
  }
  HostFile host;
  file.error_ = LocateHost(dosName, &host);
  for (const std::string& path : host.shared) file.shared_.push_back(Utf8TextToCp437(path));
  if (file.error_ != kOk) return file;
  file.host_ = std::move(host.host);
  file.exists_ = host.exists;
  if (host.exists) {
    file.directory_ = S_ISDIR(host.st.st_mode);
    file.node_ = !file.directory_ && !S_ISREG(host.st.st_mode);
    file.readOnly_ = IsReadOnly(host.st);
    file.dev_ = host.st.st_dev;
    file.ino_ = host.st.st_ino;
  }
  return file;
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
  if (a.device_ != DeviceKind::kNone || b.device_ != DeviceKind::kNone) return false;
  return a.Exists() && b.Exists() && a.dev_ == b.dev_ && a.ino_ == b.ino_;
}

bool IsHeldConsole(const LocatedFile& file) { return !ConsoleUsable() && file.device() == DeviceKind::kConsole; }

bool SameHostFile(const std::string& a, const std::string& b) { return SameHostFile(Locate(a), Locate(b)); }

bool SameHostEntry(const LocatedFile& a, const LocatedFile& b) {
  if (SameHostFile(a, b)) return true;
  const auto missing = [](const LocatedFile& f) { return f.error_ == 0 && f.device_ == DeviceKind::kNone && !f.exists_; };
  return missing(a) && missing(b) && a.host_ == b.host_;
}

}  // namespace dos
