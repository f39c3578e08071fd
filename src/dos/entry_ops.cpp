// Operations on DOS names: stamps, sizes, erase, rename, make directory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "dos/attr_store.h"
#include "dos/devices.h"
#include "dos/dir_index.h"
#include "dos/entry_ops.h"
#include "dos/errors.h"
#include "dos/host_fs.h"
#include "dos/names.h"
#include "dos/path.h"
#include "dos/stamp.h"

namespace dos {

namespace {

// Inode numbers are unique only within one file system, so the device has to match as well.
bool SameInode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

// A device has no stored time and answers with the present one. On a failed lookup `*stamp` is
// left untouched.
ErrorCode GetStamp(const std::string& dosName, uint32_t* stamp) {
  if (const Device device = FindDevice(dosName)) {
    *stamp = PackStamp(Now());
    return device.error;
  }
  HostFile file;
  if (ErrorCode error = LocateExisting(dosName, &file); error != kOk) return error;
  *stamp = StampFromTime(file.st.st_mtime);
  return kOk;
}

ErrorCode SetStamp(const std::string& dosName, uint32_t stamp) {
  if (const Device device = FindDevice(dosName)) return device.error;
  HostFile file;
  if (ErrorCode error = LocateExisting(dosName, &file); error != kOk) return error;
  // The access time is left as it is; the modification time is set to a whole second.
  const struct timespec times[2] = {{0, UTIME_OMIT}, {TimeFromStamp(stamp), 0}};
  if (utimensat(AT_FDCWD, file.host.c_str(), times, 0) != 0) return ErrorFromErrno(errno, true);
  return kOk;
}

ErrorCode FileSize(const std::string& dosName, uint64_t* size) {
  if (const Device device = FindDevice(dosName)) {
    *size = 0;
    return device.error;
  }
  HostFile file;
  if (ErrorCode error = LocateExisting(dosName, &file); error != kOk) return error;
  // A directory has a host size, but it is refused here rather than reported as a file's length.
  if (S_ISDIR(file.st.st_mode)) return kAccessDenied;
  *size = static_cast<uint64_t>(file.st.st_size);
  return kOk;
}

ErrorCode Erase(const std::string& dosName, EraseRule rule) {
  if (const Device device = FindDevice(dosName)) return DeviceEntryError(device);
  HostFile file;
  if (ErrorCode error = LocateExisting(dosName, &file); error != kOk) return error;
  // The host's unlink asks for write permission on the directory, not on the file, so the
  // read-only rule has to be applied here.
  if (S_ISDIR(file.st.st_mode) || (rule == EraseRule::kRefuseReadOnly && IsReadOnly(file.st))) {
    return kAccessDenied;
  }
  struct stat dir;
  // Fills `dir` with the directory as it stands before the unlink; NoteEntryRemoved needs that to
  // tell whether the index was still current.
  if (ErrorCode error = CheckEntryChange(file.host, &dir); error != kOk) return error;
  // A link, or one name of several, leaves the file behind it with its bits.
  struct stat entry {};
  // Has to run before the unlink, while the entry can still be examined. lstat looks at the link
  // itself, where file.st describes the file behind it. With a link count of 2 the bits are kept
  // for the other name, and they are also kept when lstat fails.
  const bool lastName = lstat(file.host.c_str(), &entry) == 0 && !S_ISLNK(entry.st_mode) && entry.st_nlink <= 1;
  if (unlink(file.host.c_str()) != 0) return ErrorFromErrno(errno, true);
  NoteEntryRemoved(file.host, &dir);
  if (lastName) ForgetDosBits(file.st);
  return kOk;
}

ErrorCode Rename(const std::string& from, const std::string& to) {
  if (const Device device = FindDevice(from)) return DeviceEntryError(device);
  if (const Device device = FindDevice(to)) return DeviceEntryError(device);
  HostFile source, target;
  if (ErrorCode error = LocateExisting(from, &source); error != kOk) return error;
  if (ErrorCode error = LocateHost(to, &target); error != kOk) return error;
  if (IsDriveRoot(from)) return kAccessDenied;
  // Compares drive letters, not host devices: a move from C: to D: is refused even when both roots
  // are on one file system.
  if (FullPath(from)[0] != FullPath(to)[0]) return kNotSameDevice;
  if (!IsCreatableName(to)) return kPathNotFound;
  // A target with the source's own inode is not a replacement, so the refusals below do not apply
  // to it.
  const bool replaces = target.exists && !SameInode(source.st, target.st);
  // The same file under another of its names ("job1.tml" to "JOB1.TML"): nothing to do.
  if (target.exists && !replaces) return kOk;
  const std::string& destination = target.host;
  // The host's rename would replace a read-only file without asking. An ordinary writable file
  // does get replaced.
  if (replaces && (S_ISDIR(target.st.st_mode) || S_ISDIR(source.st.st_mode) || IsReadOnly(target.st))) {
    return kAccessDenied;
  }
  struct stat fromDir, toDir;
  // Both directories are examined before the rename, because it changes their times and the index
  // notes need the state from before.
  if (ErrorCode error = CheckEntryChange(source.host, &fromDir); error != kOk) return error;
  if (ErrorCode error = CheckEntryChange(destination, &toDir); error != kOk) return error;
  if (std::rename(source.host.c_str(), destination.c_str()) != 0) {
    // The host gives EINVAL when a directory would be moved into its own subtree.
    return errno == EINVAL ? kAccessDenied : ErrorFromErrno(errno, true);
  }
  // Within one directory the rename is a single change, noted once with one stat; across two, each
  // index gets its own note with its own directory's stat.
  if (HostParent(source.host) == HostParent(destination)) {
    NoteEntryRenamed(source.host, destination, &toDir);
  } else {
    NoteEntryRemoved(source.host, &fromDir);
    NoteEntryAdded(destination, &toDir);
  }
  // target.st was read before the rename, so it still identifies the file that was replaced.
  if (replaces) ForgetDosBits(target.st);
  return kOk;
}

ErrorCode MakeDirectory(const std::string& dosName) {
  if (const Device device = FindDevice(dosName)) return DeviceEntryError(device);
  HostFile file;
  // LocateHost rather than LocateExisting, since the name is expected to be missing; an existing
  // file or directory gives kAccessDenied.
  if (ErrorCode error = LocateHost(dosName, &file); error != kOk) return error;
  if (file.exists) return kAccessDenied;
  if (!IsCreatableName(dosName)) return kPathNotFound;
  struct stat dir;
  if (ErrorCode error = CheckEntryChange(file.host, &dir); error != kOk) return error;
  if (mkdir(file.host.c_str(), 0777) != 0) return ErrorFromErrno(errno, true);
  NoteEntryAdded(file.host, &dir);
  struct stat st;
  // file.st describes no entry here, so the new directory is examined to learn its inode. If that
  // fails the call still succeeds, as the directory has been made.
  if (stat(file.host.c_str(), &st) == 0) ForgetDosBits(st);  // a reused inode starts clean
  return kOk;
}

}  // namespace dos
