// The binary file handle.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "dos/attr_store.h"
#include "dos/attributes.h"
#include "dos/dir_index.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/host_fs.h"
#include "dos/path.h"
#include "dos/replace_host_file.h"
#include "dos/stamp.h"

namespace dos {

namespace {

// DOS runs a file by its extension: a new .EXE or .COM must be runnable here too.
mode_t CreateMode(const std::string& fullName) {
  const std::string name = UpperCase(fullName);
  const size_t dot = name.rfind('.');
  const std::string ext = dot == std::string::npos ? "" : name.substr(dot);
  return ext == ".EXE" || ext == ".COM" ? 0777 : 0666;
}

constexpr char kCtrlZ = 26;
constexpr size_t kAppendScan = 128;  // DOS looks for the end-of-file mark in the last record only

}  // namespace

File::~File() {
  if (IsOpen()) (void)Discard();  // no one is left to tell
}

File::File(File&& other) noexcept { *this = std::move(other); }

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    if (IsOpen()) (void)Discard();  // the file let go of, as by the destructor
    fd_ = std::exchange(other.fd_, -1);
    device_ = std::exchange(other.device_, DeviceKind::kNone);
    name_ = std::move(other.name_);
    host_ = std::move(other.host_);
    writable_ = other.writable_;
    archived_ = other.archived_;
    locked_ = std::exchange(other.locked_, false);
    target_ = std::exchange(other.target_, {});
    replacing_ = other.replacing_;
    syncOld_ = other.syncOld_;
    old_ = other.old_;
  }
  return *this;
}

ErrorCode File::OpenDevice(const LocatedFile& file, bool write) {
  if (file.error_ != kOk) return file.error_;
  if (file.device_ == DeviceKind::kConsole) {
    if (ErrorCode error = ClaimConsole(); error != kOk) return error;
  }
  device_ = file.device_;
  name_ = file.name_;
  host_.clear();
  writable_ = write;
  archived_ = true;  // a device has no attributes
  return kOk;
}

ErrorCode File::OpenExisting(const LocatedFile& file, bool write) {
  if (IsOpen()) (void)Discard();  // the file opened before is let go of, as by the destructor
  if (file.device_ != DeviceKind::kNone) return OpenDevice(file, write);
  if (file.error_ != kOk) return file.error_;
  if (!file.exists_) return kFileNotFound;
  if (file.directory_ || (write && file.readOnly_)) return kAccessDenied;
  const int fd = open(file.host_.c_str(), (write ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return ErrorFromErrno(errno);
  struct stat st;
  if (fstat(fd, &st) != 0 || st.st_dev != file.dev_ || st.st_ino != file.ino_) {
    close(fd);
    return kFileNotFound;  // another file has taken the name since it was located
  }
  fd_ = fd;
  name_ = file.name_;
  host_ = file.host_;
  writable_ = write;
  archived_ = false;
  return kOk;
}

ErrorCode File::OpenRead(const std::string& dosName) { return OpenExisting(Locate(dosName), false); }

ErrorCode File::OpenRead(const LocatedFile& file) { return OpenExisting(file, false); }

ErrorCode File::OpenReadWrite(const std::string& dosName) { return OpenExisting(Locate(dosName), true); }

ErrorCode File::Create(const std::string& dosName) { return OpenForWriting(Locate(dosName), O_TRUNC); }

ErrorCode File::Create(const LocatedFile& file) { return OpenForWriting(file, O_TRUNC); }

ErrorCode File::CreateReplacement(const LocatedFile& file, bool syncOld) {
  if (file.device_ != DeviceKind::kNone || file.IsSpecialNode()) return Create(file);
  if (IsOpen()) (void)Discard();  // the file opened before is let go of, as by the destructor
  if (file.error_ != kOk) return file.error_;
  if (file.exists_ && (file.directory_ || file.readOnly_)) return kAccessDenied;
  if (!file.exists_ && !file.hostNamed_ && !IsCreatableName(file.name_)) return kPathNotFound;
  std::string target;
  if (int err = FollowHostLinks(file.host_, &target); err != 0) return ErrorFromErrno(err, true);
  if (ErrorCode error = CheckEntryChange(target); error != kOk) return error;
  struct stat old;
  const bool exists = lstat(target.c_str(), &old) == 0;
  // Only the file located is replaced: one that was there must still be it,
  // and where there was none, none may have appeared since.
  const bool same = file.exists_ ? exists && S_ISREG(old.st_mode) && old.st_dev == file.dev_ &&
                                       old.st_ino == file.ino_
                                 : !exists;
  if (!same) return kAccessDenied;
  std::string temporary;
  const int fd = OpenTemporaryBeside(target, exists ? &old : nullptr, CreateMode(file.name_), &temporary);
  if (fd < 0) return ErrorFromErrno(errno, true);
  fd_ = fd;
  name_ = file.name_;
  host_ = std::move(temporary);
  target_ = std::move(target);
  replacing_ = exists;
  syncOld_ = syncOld;
  old_ = old;
  writable_ = true;
  archived_ = false;
  // As Create gives them: archive, and the old file's hidden and system.
  struct stat st;
  if (fstat(fd_, &st) == 0) {
    const uint8_t kept = exists ? AttributesOf(target_, old) & (kAttrHidden | kAttrSystem) : 0;
    archived_ = UpdateDosBits(host_, st, AttributesOf(host_, st), kept | kAttrArchive) == kOk;
  }
  return kOk;
}

ErrorCode File::FinishReplacement(bool keep) {
  const int fd = std::exchange(fd_, -1);
  const std::string target = std::exchange(target_, {});
  const int err = FinishTemporary(fd, host_, target, keep, replacing_ && syncOld_);
  if (!keep) return kOk;
  if (err != 0) return ErrorFromErrno(err, true);
  if (replacing_) ForgetDosBits(old_);
  host_ = target;
  return kOk;
}

ErrorCode File::Discard() {
  if (!IsOpen()) return kFileNotOpen;
  if (!target_.empty()) return FinishReplacement(false);
  return Close();
}

ErrorCode File::OpenAppend(const std::string& dosName) {
  if (ErrorCode error = OpenForWriting(Locate(dosName), O_APPEND); error != kOk || device_ != DeviceKind::kNone) return error;
  // Only the lock's holder may look for the mark and cut it: another process
  // may be appending behind it. A file system without locks still appends whole lines.
  int locked;
  while ((locked = flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
  }
  struct stat st;
  locked_ = locked == 0 && fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
  const ErrorCode error = CutEndOfFileMark();
  if (error != kOk) (void)Close();  // the error answered is the first one
  return error;
}

ErrorCode File::CutEndOfFileMark() {
  struct stat st;
  if (fstat(fd_, &st) != 0) return ErrorFromErrno(errno);
  if (!S_ISREG(st.st_mode)) return kOk;  // a FIFO or device keeps no end to cut
  const off_t tail = st.st_size - std::min<off_t>(st.st_size, kAppendScan);
  char last[kAppendScan];
  const ssize_t got = pread(fd_, last, sizeof last, tail);
  if (got < 0) return errno == EIO ? kDiskReadError : ErrorFromErrno(errno);
  const void* mark = std::memchr(last, kCtrlZ, static_cast<size_t>(got));
  if (mark == nullptr) return kOk;
  // Text after the mark would stay hidden from every DOS reader; it goes too.
  if (ftruncate(fd_, tail + (static_cast<const char*>(mark) - last)) != 0) return ErrorFromErrno(errno, true);
  return kOk;
}

ErrorCode File::OpenForWriting(const LocatedFile& file, int flags) {
  if (IsOpen()) (void)Discard();  // the file opened before is let go of, as by the destructor
  if (file.device_ != DeviceKind::kNone) return OpenDevice(file, true);
  if (file.error_ != kOk) return file.error_;
  struct stat dir;
  if (file.exists_) {
    if (file.directory_ || file.readOnly_) return kAccessDenied;
  } else {
    if (!file.hostNamed_ && !IsCreatableName(file.name_)) return kPathNotFound;
    if (ErrorCode error = CheckEntryChange(file.host_, &dir); error != kOk) return error;
  }
  // Only the file located is cut, once it is known to be that file: one
  // that was there must still be it, and where there was none, a file that
  // has appeared since with something in it (a link to another file, say)
  // is not this one's to empty. Appending cuts nothing: a log that was
  // rotated meanwhile is simply made again.
  const bool cut = (flags & O_TRUNC) != 0;
  // A FIFO or device node takes what is written as from any writer. Opened
  // write-only, so that this handle is no reader of its own output (which
  // would swallow it, or hang once the pipe is full), and without waiting,
  // so that a FIFO nobody reads answers "not ready" before anything is lost.
  const int openFlags = file.node_ ? O_WRONLY | O_NOCTTY | O_NONBLOCK | (flags & O_APPEND)
                                   : O_RDWR | (file.exists_ && cut ? 0 : O_CREAT) | (flags & ~O_TRUNC);
  const int fd = open(file.host_.c_str(), openFlags | O_CLOEXEC, CreateMode(file.name_));
  if (fd < 0) return ErrorFromErrno(errno, true);
  if (file.node_) {
    const int status = fcntl(fd, F_GETFL);
    if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
      const int error = errno;
      close(fd);
      return ErrorFromErrno(error, true);
    }
  }
  struct stat st;
  const bool statted = fstat(fd, &st) == 0;
  if (cut) {
    const bool regular = statted && S_ISREG(st.st_mode);
    const bool same = file.exists_ ? statted && st.st_dev == file.dev_ && st.st_ino == file.ino_
                                   : !regular || st.st_size == 0;
    if (!same) {
      close(fd);
      return kAccessDenied;  // another file has taken the name since it was located
    }
    if (regular && st.st_size > 0 && ftruncate(fd, 0) != 0) {
      const int error = errno;
      close(fd);
      return ErrorFromErrno(error, true);
    }
  }
  if (!file.exists_) NoteEntryAdded(file.host_, &dir);
  fd_ = fd;
  name_ = file.name_;
  host_ = file.host_;
  writable_ = true;
  archived_ = false;
  // A new file starts with archive only (the store may still hold a deleted
  // file's bits for a reused inode); one that was there keeps hidden and system.
  if (statted) {
    const uint8_t now = AttributesOf(host_, st);
    archived_ = UpdateDosBits(host_, st, now, (file.exists_ ? now : 0) | kAttrArchive) == kOk;
  }
  return kOk;
}

// Once per handle: the data is written either way, so a failure here is not the write's.
void File::MarkArchive() {
  if (archived_) return;
  struct stat st;
  if (fstat(fd_, &st) != 0) return;
  const uint8_t now = AttributesOf(host_, st);
  archived_ = UpdateDosBits(host_, st, now, now | kAttrArchive) == kOk;
}

ErrorCode File::Read(void* buffer, size_t count, size_t* got) {
  *got = 0;
  if (!IsOpen()) return kFileNotOpen;
  if (device_ == DeviceKind::kNull) return kOk;
  if (device_ == DeviceKind::kConsole) {
    // What is there now, as a keyboard gives it: a line typed is a read.
    ssize_t done;
    while ((done = read(STDIN_FILENO, buffer, count)) < 0 && errno == EINTR) {
    }
    if (done < 0) return errno == EIO ? kDiskReadError : ErrorFromErrno(errno);
    *got = static_cast<size_t>(done);
    return kOk;
  }
  char* bytes = static_cast<char*>(buffer);
  while (*got < count) {
    const ssize_t done = ReadSome(fd_, bytes + *got, count - *got);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return errno == EIO ? kDiskReadError : ErrorFromErrno(errno);
    if (done == 0) break;
    *got += static_cast<size_t>(done);
  }
  return kOk;
}

ErrorCode File::Write(const void* buffer, size_t count) {
  if (!IsOpen()) return kFileNotOpen;
  if (!writable_) return kAccessDenied;
  if (device_ == DeviceKind::kNull) return kOk;
  const int fd = device_ == DeviceKind::kConsole ? STDOUT_FILENO : fd_;
  // Only the lock's holder may cut: no other writer can have appended meanwhile.
  struct stat before;
  const bool cutBack = locked_ && fstat(fd, &before) == 0;
  if (int err = WriteAll(fd, buffer, count); err != 0) {
    if (cutBack && ftruncate(fd, before.st_size) != 0) { /* the write's error is the one answered */ }
    // The rest of a pipeline has all it wants: nothing failed.
    if (err == EPIPE && device_ == DeviceKind::kConsole) EndOnClosedOutput();
    return ErrorFromErrno(err, true);
  }
  MarkArchive();
  return kOk;
}

ErrorCode File::Seek(uint64_t offset) {
  if (!IsOpen()) return kFileNotOpen;
  if (device_ != DeviceKind::kNone) return kOk;
  if (lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) return ErrorFromErrno(errno);
  return kOk;
}

ErrorCode File::Size(uint64_t* size) {
  if (!IsOpen()) return kFileNotOpen;
  *size = 0;
  if (device_ != DeviceKind::kNone) return kOk;
  struct stat st;
  if (fstat(fd_, &st) != 0) return ErrorFromErrno(errno);
  *size = static_cast<uint64_t>(st.st_size);
  return kOk;
}

ErrorCode File::Truncate(uint64_t size) {
  if (!IsOpen()) return kFileNotOpen;
  if (!writable_) return kAccessDenied;
  if (device_ != DeviceKind::kNone) return kOk;
  if (ftruncate(fd_, static_cast<off_t>(size)) != 0) return ErrorFromErrno(errno, true);
  MarkArchive();
  return kOk;
}

ErrorCode File::GetStamp(uint32_t* stamp) {
  if (!IsOpen()) return kFileNotOpen;
  if (device_ != DeviceKind::kNone) {
    *stamp = PackStamp(Now());  // a device's date is today's
    return kOk;
  }
  struct stat st;
  if (fstat(fd_, &st) != 0) return ErrorFromErrno(errno);
  *stamp = StampFromTime(st.st_mtime);
  return kOk;
}

ErrorCode File::SetStamp(uint32_t stamp) {
  if (!IsOpen()) return kFileNotOpen;
  if (device_ != DeviceKind::kNone) return kOk;
  const struct timespec times[2] = {{0, UTIME_OMIT}, {TimeFromStamp(stamp), 0}};
  if (futimens(fd_, times) != 0) return ErrorFromErrno(errno, true);
  return kOk;
}

ErrorCode File::GetAttributes(uint8_t* attr) {
  if (!IsOpen()) return kFileNotOpen;
  *attr = 0;  // a device's, as for its name
  if (device_ != DeviceKind::kNone) return kOk;
  struct stat st;
  if (fstat(fd_, &st) != 0) return ErrorFromErrno(errno);
  *attr = AttributesOf(host_, st);
  return kOk;
}

ErrorCode File::SetAttributes(uint8_t attr) {
  if (!IsOpen()) return kFileNotOpen;
  if (device_ != DeviceKind::kNone) return kOk;  // nothing to keep
  struct stat st;
  if (fstat(fd_, &st) != 0) return ErrorFromErrno(errno);
  return SetHostAttributes(host_, st, attr);
}

ErrorCode File::SameFileAs(const std::string& dosName, bool* same) {
  *same = false;
  if (!IsOpen()) return kFileNotOpen;
  // A device is no host file, as for SameHostFile.
  if (const Device device = FindDevice(dosName)) return device.error;
  HostFile other;
  if (ErrorCode error = LocateExisting(dosName, &other); error != kOk) return error;
  if (device_ != DeviceKind::kNone) return kOk;
  struct stat st;
  if (fstat(fd_, &st) != 0) return ErrorFromErrno(errno);
  *same = st.st_dev == other.st.st_dev && st.st_ino == other.st.st_ino;
  return kOk;
}

ErrorCode File::Close() {
  if (!IsOpen()) return kFileNotOpen;
  if (device_ != DeviceKind::kNone) {
    device_ = DeviceKind::kNone;
    return kOk;
  }
  if (!target_.empty()) return FinishReplacement(true);
  locked_ = false;
  const int fd = std::exchange(fd_, -1);
  if (close(fd) != 0 && errno != EINTR) return ErrorFromErrno(errno, writable_);
  return kOk;
}

}  // namespace dos
