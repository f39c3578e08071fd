// Replacing a DOS file whole: the host replacement with the DOS attribute rules.
#include <sys/stat.h>

#include <cerrno>

#include "dos/attr_store.h"
#include "dos/attributes.h"
#include "dos/devices.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/host_fs.h"
#include "dos/replace_file.h"
#include "dos/replace_host_file.h"

namespace dos {

ErrorCode ReplaceFile(const std::string& dosName, const std::string& contents, bool* opened) {
  bool ignored = false;
  if (opened == nullptr) opened = &ignored;
  *opened = false;
  if (FindDevice(dosName)) {
    // A device takes the contents as any write: NUL drops them, CON prints them.
    File device;
    ErrorCode error = device.Create(dosName);
    *opened = error == kOk;
    if (error == kOk) error = device.Write(contents.data(), contents.size());
    const ErrorCode closed = device.IsOpen() ? device.Close() : kOk;
    return error != kOk ? error : closed;
  }
  HostFile old;
  if (ErrorCode error = LocateHost(dosName, &old); error != kOk) return error;
  if (old.exists && S_ISDIR(old.st.st_mode)) return kAccessDenied;
  if (!old.exists && !IsCreatableName(dosName)) return kPathNotFound;
  std::string target;
  if (int err = FollowHostLinks(old.host, &target); err != 0) return ErrorFromErrno(err, true);
  // A device or FIFO is written in place: its directory's entries do not change.
  const bool regular = old.exists && S_ISREG(old.st.st_mode);
  if (!old.exists || regular) {
    if (ErrorCode error = CheckEntryChange(target); error != kOk) return error;
  }

  // The replacement has read-only cleared, keeps hidden and system, and has archive set.
  const uint8_t kept = regular ? AttributesOf(old.host, old.st) & (kAttrHidden | kAttrSystem) : 0;
  ErrorCode bitsError = kOk;
  const PrepareTemporary setDosBits = [&](int fd, const std::string& temporary) {
    struct stat st;
    if (fstat(fd, &st) != 0) return errno;
    if ((st.st_mode & S_IWUSR) == 0) {
      st.st_mode |= S_IWUSR;
      if (fchmod(fd, st.st_mode & 07777) != 0) return errno;
    }
    bitsError = StoreDosBits(temporary, st, kept | kAttrArchive);
    return bitsError == kOk ? 0 : EIO;
  };
  const int err = ReplaceHostFile(target, contents, setDosBits, opened);
  if (bitsError != kOk) return bitsError;
  if (err != 0) return ErrorFromErrno(err, true);
  if (regular) ForgetDosBits(old.st);
  return kOk;
}

}  // namespace dos
