// The binary file handle.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "dos/attr_store.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/host_fs.h"
#include "dos/path.h"
#include "dos/stamp.h"

namespace dos {

namespace {

// DOS runs a file by its extension: a new .EXE or .COM must be runnable here too.
mode_t CreateMode(const std::string& dosName) {
  const std::string name = UpperCase(dosName);
  const size_t dot = name.rfind('.');
  const std::string ext = dot == std::string::npos ? "" : name.substr(dot);
  return ext == ".EXE" || ext == ".COM" ? 0777 : 0666;
}

}  // namespace

File::~File() {
  if (IsOpen()) Close();
}

File::File(File&& other) noexcept { *this = std::move(other); }

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    if (IsOpen()) Close();
    fd_ = std::exchange(other.fd_, -1);
    name_ = std::move(other.name_);
    host_ = std::move(other.host_);
    writable_ = other.writable_;
    archived_ = other.archived_;
  }
  return *this;
}

int File::OpenExisting(const std::string& dosName, bool write) {
  if (IsOpen()) Close();
  HostFile file;
  if (int error = LocateExisting(dosName, &file); error != kOk) return error;
  if (S_ISDIR(file.st.st_mode) || (write && IsReadOnly(file.st))) return kAccessDenied;
  const int fd = open(file.host.c_str(), (write ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return ErrorFromErrno(errno);
  fd_ = fd;
  name_ = FullPath(dosName);
  host_ = file.host;
  writable_ = write;
  archived_ = false;
  return kOk;
}

int File::OpenRead(const std::string& dosName) { return OpenExisting(dosName, false); }

int File::OpenReadWrite(const std::string& dosName) { return OpenExisting(dosName, true); }

int File::Create(const std::string& dosName) {
  if (IsOpen()) Close();
  HostFile file;
  if (int error = LocateHost(dosName, &file); error != kOk) return error;
  if (file.exists) {
    if (S_ISDIR(file.st.st_mode) || IsReadOnly(file.st)) return kAccessDenied;
  } else {
    if (!IsCreatableName(dosName)) return kPathNotFound;
    if (int error = CheckEntryChange(file.host); error != kOk) return error;
  }
  const int fd =
      open(file.host.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, CreateMode(dosName));
  if (fd < 0) return ErrorFromErrno(errno, true);
  fd_ = fd;
  name_ = FullPath(dosName);
  host_ = file.host;
  writable_ = true;
  archived_ = false;
  // A new file starts with archive only (the store may still hold a deleted
  // file's bits for a reused inode); one that was there keeps hidden and system.
  struct stat st;
  if (fstat(fd_, &st) == 0) {
    const uint8_t before = file.exists ? AttributesOf(host_, st) : 0;
    archived_ = StoreDosBits(host_, st, before | kAttrArchive) == kOk;
  }
  return kOk;
}

// Once per handle: the data is written either way, so a failure here is not the write's.
void File::MarkArchive() {
  if (archived_) return;
  struct stat st;
  archived_ = fstat(fd_, &st) == 0 && StoreDosBits(host_, st, AttributesOf(host_, st) | kAttrArchive) == kOk;
}

int File::Read(void* buffer, size_t count, size_t* got) {
  *got = 0;
  if (!IsOpen()) return kFileNotOpen;
  char* bytes = static_cast<char*>(buffer);
  while (*got < count) {
    const ssize_t done = read(fd_, bytes + *got, count - *got);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return errno == EIO ? kDiskReadError : ErrorFromErrno(errno);
    if (done == 0) break;
    *got += static_cast<size_t>(done);
  }
  return kOk;
}

int File::Write(const void* buffer, size_t count) {
  if (!IsOpen()) return kFileNotOpen;
  if (!writable_) return kAccessDenied;
  if (int err = WriteAll(fd_, buffer, count); err != 0) return ErrorFromErrno(err, true);
  MarkArchive();
  return kOk;
}

int File::Seek(uint64_t offset) {
  if (!IsOpen()) return kFileNotOpen;
  if (lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) return ErrorFromErrno(errno);
  return kOk;
}

int File::Size(uint64_t* size) {
  if (!IsOpen()) return kFileNotOpen;
  struct stat st;
  if (fstat(fd_, &st) != 0) return ErrorFromErrno(errno);
  *size = static_cast<uint64_t>(st.st_size);
  return kOk;
}

int File::Truncate(uint64_t size) {
  if (!IsOpen()) return kFileNotOpen;
  if (!writable_) return kAccessDenied;
  if (ftruncate(fd_, static_cast<off_t>(size)) != 0) return ErrorFromErrno(errno, true);
  MarkArchive();
  return kOk;
}

int File::GetStamp(uint32_t* stamp) {
  if (!IsOpen()) return kFileNotOpen;
  struct stat st;
  if (fstat(fd_, &st) != 0) return ErrorFromErrno(errno);
  *stamp = StampFromTime(st.st_mtime);
  return kOk;
}

int File::SetStamp(uint32_t stamp) {
  if (!IsOpen()) return kFileNotOpen;
  const struct timespec times[2] = {{0, UTIME_OMIT}, {TimeFromStamp(stamp), 0}};
  if (futimens(fd_, times) != 0) return ErrorFromErrno(errno, true);
  return kOk;
}

int File::Close() {
  if (!IsOpen()) return kFileNotOpen;
  const int fd = std::exchange(fd_, -1);
  if (close(fd) != 0 && errno != EINTR) return ErrorFromErrno(errno, writable_);
  return kOk;
}

}  // namespace dos
