/*
 * Finds the host entry behind a DOS name, tests whether entries in a directory may be changed, and
 * moves bytes through raw descriptors. LocateExisting adds an existence test to LocateHost, which
 * takes its answer from ToHost. WriteAll and ReadSome draw on byte budgets in Layer().hooks,
 * shared by all callers; a negative budget means no limit.
 */
#include "dos/host_fs.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "dos/errors.h"
#include "dos/layer_state.h"
#include "dos/located_file.h"
#include "dos/names.h"
#include "dos/path.h"

namespace dos {

ErrorCode LocateHost(const std::string& dosName, HostFile* file) {
  const HostPath path = ToHost(dosName);
  if (const auto watch = Layer().hooks.lookupWatch) watch(FullPath(dosName));
  file->shared = path.shared;
  if (path.error == kDriveNotReady || path.error == kFileNotFound) return path.error;
  // Anything else, such as kInvalidDrive for an unmapped letter, is narrowed to kPathNotFound.
  if (path.error != kOk) return kPathNotFound;
  file->host = path.host;
  // A stat ToHost already made is reused; otherwise this one follows links, so a dangling link
  // counts as missing.
  if (path.statted) {
    file->exists = true;
    file->st = path.st;
  } else {
    file->exists = path.exists && stat(path.host.c_str(), &file->st) == 0;
  }
  return kOk;
}

ErrorCode LocateExisting(const std::string& dosName, HostFile* file) {
  const ErrorCode error = LocateHost(dosName, file);
  if (error != kOk) return error;
  return file->exists ? kOk : kFileNotFound;
}

bool IsReadOnly(const struct stat& st) { return (st.st_mode & S_IWUSR) == 0; }

ErrorCode CheckEntryChange(const std::string& hostPath, struct stat* dir) {
  struct stat own;
  if (dir == nullptr) dir = &own;
  if (stat(HostParent(hostPath).c_str(), dir) != 0) return kPathNotFound;
  return IsReadOnly(*dir) ? kAccessDenied : kOk;
}

bool IsDriveRoot(const std::string& dosName) { return PathComponents(FullPath(dosName)).empty(); }

bool IsCreatableName(const std::string& dosName) {
  const std::vector<std::string> parts = PathComponents(FullPath(dosName));
  std::string name;
  // DosCreateName accepts dot names, hence the extra test; it runs last because only kOk fills
  // `name`.
  return !parts.empty() && DosCreateName(parts.back(), &name) == kOk && name[0] != '.';
}

int WriteAll(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  long long& writesLeft = Layer().hooks.writesLeft;
  while (size > 0) {
    size_t chunk = size;
    if (writesLeft >= 0) {
      if (writesLeft == 0) {
        // With failOnce the limit is lifted after one failure; otherwise it stays 0 and later
        // writes fail too.
        if (Layer().hooks.failOnce) writesLeft = -1;
        return ENOSPC;
      }
      // With 10 left and 25 asked, 10 bytes go out and the next round answers ENOSPC.
      chunk = std::min<size_t>(chunk, static_cast<size_t>(writesLeft));
    }
    const ssize_t done = write(fd, bytes, chunk);
    if (done < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // Without this a write that makes no progress would loop for ever.
    if (done == 0) return ENOSPC;
    if (writesLeft >= 0) writesLeft -= done;
    bytes += done;
    size -= static_cast<size_t>(done);
  }
  return 0;
}

ssize_t ReadSome(int fd, void* data, size_t size) {
  long long& readsLeft = Layer().hooks.readsLeft;
  if (readsLeft >= 0) {
    if (readsLeft == 0 && size > 0) {
      errno = EIO;
      return -1;
    }
    size = std::min<size_t>(size, static_cast<size_t>(readsLeft));
  }
  const ssize_t done = read(fd, data, size);
  if (done > 0 && readsLeft >= 0) readsLeft -= done;
  return done;
}

}  // namespace dos
