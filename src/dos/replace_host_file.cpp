#include "dos/replace_host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dos/dir_index.h"
#include "dos/host_fs.h"
#include "dos/names.h"

namespace dos {

namespace {

constexpr int kMaxLinks = 40;  // the kernel's own limit for one path

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// The temporaries open now, for RemoveUnfinishedTemporaries: fixed storage,
// so that a signal handler can read it. A slot's path is whole before its
// flag is set, and the flag is cleared before the path is let go of.
struct UnfinishedSlot {
  volatile std::sig_atomic_t used = 0;
  char path[PATH_MAX] = {};
};
UnfinishedSlot unfinished[4];

void NoteUnfinished(const std::string& temporary) {
  if (temporary.size() >= PATH_MAX) return;  // too long to keep: left as it is
  for (UnfinishedSlot& slot : unfinished) {
    if (slot.used != 0) continue;
    std::memcpy(slot.path, temporary.c_str(), temporary.size() + 1);
    slot.used = 1;
    return;
  }
}

void NoteFinished(const std::string& temporary) {
  for (UnfinishedSlot& slot : unfinished) {
    if (slot.used != 0 && temporary == slot.path) slot.used = 0;
  }
}

// A device or FIFO keeps its node: the contents go to it as to any writer.
// Opened without waiting, so that a FIFO nobody reads is an error (ENXIO), not a hang.
int WriteInPlace(const std::string& target, const std::string& contents, bool* opened) {
  const int fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  *opened = true;
  int err = 0;
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) err = errno;
  if (err == 0) err = WriteAll(fd, contents.data(), contents.size());
  if (close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
  return err;
}

// Fills the temporary; answers 0 or an errno.
int FillTemporary(int fd, const std::string& temporary, const std::string& contents,
                  const PrepareTemporary& prepare) {
  if (int err = WriteAll(fd, contents.data(), contents.size()); err != 0) return err;
  if (prepare) {
    if (int err = prepare(fd, temporary); err != 0) return err;
  }
  return 0;
}

// Puts the temporary in the target's place. One that was not synced is
// swapped with the old file and the old one removed: the same end as a
// rename, but ext4 writes out at once a file renamed over another (its
// guard for files that were synced), which cost a 200 MB merge over its old
// output a quarter more than cat over it; after a swap it goes out as any
// write does. Where there is no old file, or no swap, a plain rename.
int RenameOver(const std::string& temporary, const std::string& target, bool synced) {
  if (!synced && renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
    if (unlink(temporary.c_str()) == 0) return 0;
    // Not what was checked (a directory now): put back. Should that fail
    // too, the new file keeps the name and the failure is still answered.
    const int err = errno;
    (void)renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE);
    return err;
  }
  return std::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
}

}  // namespace

int OpenTemporaryBeside(const std::string& target, const struct stat* old, mode_t newMode,
                        std::string* temporary) {
  // mkstemp makes a new name each time and never opens an existing file.
  const std::string dir = HostParent(target);
  *temporary = JoinHost(dir, ".tamlet-XXXXXX");
  struct stat before;
  const bool statted = stat(dir.c_str(), &before) == 0;
  const int fd = mkstemp(temporary->data());
  if (fd < 0) return -1;
  // Noted like any entry the layer makes, so that the rename over the
  // target finds the directory's index current.
  NoteEntryAdded(*temporary, statted ? &before : nullptr);
  int err = 0;
  if (old != nullptr) {
    // Keep who owns it and who may read it (only root can give a file away).
    if (fchown(fd, old->st_uid, old->st_gid) != 0) { /* an ordinary user's file keeps the user's group */ }
    if (fchmod(fd, old->st_mode & 07777) != 0) err = errno;
  } else if (fchmod(fd, newMode & ~CurrentUmask()) != 0) {
    err = errno;
  }
  if (err == 0) {
    NoteUnfinished(*temporary);
    return fd;
  }
  close(fd);
  unlink(temporary->c_str());
  errno = err;
  return -1;
}

int FinishTemporary(int fd, const std::string& temporary, const std::string& target, bool keep,
                    bool replacesOld) {
  int err = keep ? 0 : ECANCELED;
  // On the disk before it takes the old file's name, so that a crash cannot
  // leave that name empty where it held the old file whole. A new name has
  // nothing to lose: a crash leaves what it would leave of any new file, and
  // the installer's thousands of new files would each wait for the disk.
  if (err == 0 && replacesOld && fsync(fd) != 0) err = errno;
  if (close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
  struct stat before;
  const bool statted = stat(HostParent(target).c_str(), &before) == 0;
  if (err == 0) err = RenameOver(temporary, target, replacesOld);
  if (err == 0) {
    NoteEntryRenamed(temporary, target, statted ? &before : nullptr);
  } else {
    unlink(temporary.c_str());
  }
  NoteFinished(temporary);
  return err;
}

void RemoveUnfinishedTemporaries() {
  for (UnfinishedSlot& slot : unfinished) {
    if (slot.used != 0) unlink(slot.path);
  }
}

int FollowHostLinks(const std::string& hostPath, std::string* target) {
  std::string path = hostPath;
  for (int links = 0;; ++links) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) {
      if (errno != ENOENT) return errno;
      break;  // nothing there yet: this is the file to make
    }
    if (!S_ISLNK(st.st_mode)) break;
    if (links == kMaxLinks) return ELOOP;
    std::string link(st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 4096, '\0');
    const ssize_t length = readlink(path.c_str(), link.data(), link.size());
    if (length < 0) return errno;
    if (static_cast<size_t>(length) >= link.size()) return ENAMETOOLONG;  // changed while read
    link.resize(static_cast<size_t>(length));
    path = link[0] == '/' ? link : JoinHost(HostParent(path), link);
  }
  *target = path;
  return 0;
}

int ReplaceHostFile(const std::string& hostPath, const std::string& contents) {
  return ReplaceHostFile(hostPath, contents, nullptr);
}

int ReplaceHostFile(const std::string& hostPath, const std::string& contents, const PrepareTemporary& prepare,
                    bool* opened) {
  bool ignored = false;
  if (opened == nullptr) opened = &ignored;
  *opened = false;
  std::string target;
  if (int err = FollowHostLinks(hostPath, &target); err != 0) return err;
  struct stat old;
  const bool exists = lstat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return errno;
  if (exists && S_ISDIR(old.st_mode)) return EISDIR;
  if (exists && !S_ISREG(old.st_mode)) return WriteInPlace(target, contents, opened);

  std::string temporary;
  const int fd = OpenTemporaryBeside(target, exists ? &old : nullptr, 0666, &temporary);
  if (fd < 0) return errno;
  *opened = true;
  const int err = FillTemporary(fd, temporary, contents, prepare);
  const int finished = FinishTemporary(fd, temporary, target, err == 0, exists);
  return err != 0 ? err : finished;
}

}  // namespace dos
