// Replacing a file whole through a temporary file in the same directory.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "dos/attr_store.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/host_fs.h"
#include "dos/host_names.h"

namespace dos {

namespace {

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The file a symbolic link names is the one to replace, not the link.
void FollowLink(HostFile* file) {
  struct stat st;
  char resolved[PATH_MAX];
  if (lstat(file->host.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && realpath(file->host.c_str(), resolved) != nullptr) {
    file->host = resolved;
  }
}

// Fills the temporary file; answers a DOS error number.
int WriteTemporary(int fd, const HostFile& old, const std::string& contents) {
  if (old.exists) {
    // Keep who owns it and who may read it; read-only is cleared by the replacement.
    if (fchown(fd, old.st.st_uid, old.st.st_gid) != 0) { /* only the owner's own files keep their group */ }
    if (fchmod(fd, (old.st.st_mode & 07777) | S_IWUSR) != 0) return ErrorFromErrno(errno, true);
  } else if (fchmod(fd, NewFileMode()) != 0) {
    return ErrorFromErrno(errno, true);
  }
  if (int err = WriteAll(fd, contents.data(), contents.size()); err != 0) return ErrorFromErrno(err, true);
  // On the disk before it takes the old file's name, so that a crash cannot leave that name empty.
  if (fsync(fd) != 0) return ErrorFromErrno(errno, true);
  return kOk;
}

}  // namespace

int ReplaceFile(const std::string& dosName, const std::string& contents) {
  HostFile old;
  if (int error = LocateHost(dosName, &old); error != kOk) return error;
  if (old.exists && S_ISDIR(old.st.st_mode)) return kAccessDenied;
  if (!old.exists && !IsCreatableName(dosName)) return kPathNotFound;
  FollowLink(&old);
  if (int error = CheckEntryChange(old.host); error != kOk) return error;

  std::string temporary = JoinHost(HostParent(old.host), ".tamlet-XXXXXX");
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return ErrorFromErrno(errno, true);
  int error = WriteTemporary(fd, old, contents);
  if (close(fd) != 0 && error == kOk) error = ErrorFromErrno(errno, true);
  struct stat st;
  if (error == kOk && stat(temporary.c_str(), &st) != 0) error = ErrorFromErrno(errno, true);
  if (error == kOk) {
    const uint8_t kept = old.exists ? AttributesOf(old.host, old.st) & (kAttrHidden | kAttrSystem) : 0;
    error = StoreDosBits(temporary, st, kept | kAttrArchive);
  }
  if (error == kOk && std::rename(temporary.c_str(), old.host.c_str()) != 0) error = ErrorFromErrno(errno, true);
  if (error != kOk) {
    unlink(temporary.c_str());
    return error;
  }
  if (old.exists) ForgetDosBits(old.st);
  return kOk;
}

}  // namespace dos
