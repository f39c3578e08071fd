// Binary files over DOS names. Every operation answers a DOS error number
// (0 = success).
#pragma once
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "dos/errors.h"
#include "dos/devices.h"
#include "dos/located_file.h"

namespace dos {

// A binary file handle. Closed by Close() or the destructor (errors then lost).
class File {
 public:
  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;

  // The name-taking forms locate the name and open what they found. Opened
  // from a record, a file that was there must still be the very file located
  // (else kFileNotFound to read, kAccessDenied to create), and a create where
  // there was none leaves alone a file with data that has appeared since
  // (kAccessDenied): the record is what is opened, never another file that
  // has taken the name since.
  [[nodiscard]] ErrorCode OpenRead(const std::string& dosName);
  [[nodiscard]] ErrorCode OpenRead(const LocatedFile& file);
  [[nodiscard]] ErrorCode OpenReadWrite(const std::string& dosName);
  [[nodiscard]] ErrorCode Create(const std::string& dosName);  // truncates an existing file; sets archive
  [[nodiscard]] ErrorCode Create(const LocatedFile& file);
  // Creates the file anew without touching the old one: writes go to a
  // temporary beside it (links followed) that Close() renames over it, so
  // that until then, and for ever if the writing fails, the old file stays
  // whole. Discard() drops the temporary; so does the destructor. Refused as
  // Create refuses; a device, or a host node that is no regular file, is
  // opened as by Create. With `syncOld` the replacement of a file that was
  // there is on the disk before it takes the name; without, it is written
  // as any new file is (for output that its inputs make again).
  [[nodiscard]] ErrorCode CreateReplacement(const LocatedFile& file, bool syncOld = true);
  // Closes; a replacement not yet in place is dropped and the old file kept.
  [[nodiscard]] ErrorCode Discard();
  // Opens for appending, creating the file when missing. Every write goes to
  // the end of the file as it is then (O_APPEND), and the handle holds an
  // exclusive lock (flock) until it is closed, so that processes sharing the
  // file take turns; an end-of-file mark (Ctrl-Z) in its last 128 bytes is
  // cut off first. With the lock held, each Write is whole or absent: one
  // that fails part way cuts the file back to its size before it.
  [[nodiscard]] ErrorCode OpenAppend(const std::string& dosName);
  [[nodiscard]] ErrorCode Read(void* buffer, size_t count, size_t* got);
  [[nodiscard]] ErrorCode Write(const void* buffer, size_t count);
  [[nodiscard]] ErrorCode Seek(uint64_t offset);
  [[nodiscard]] ErrorCode Size(uint64_t* size);
  [[nodiscard]] ErrorCode Truncate(uint64_t size);
  [[nodiscard]] ErrorCode GetStamp(uint32_t* stamp);  // DOS packed date << 16 | time
  [[nodiscard]] ErrorCode SetStamp(uint32_t stamp);   // applied to the host mtime at once
  // The open file's attribute byte, read and set without looking its name up
  // again (directory and volume bits ignored when set).
  [[nodiscard]] ErrorCode GetAttributes(uint8_t* attr);
  [[nodiscard]] ErrorCode SetAttributes(uint8_t attr);
  // Whether `dosName` names this open file too (device and inode); answers the
  // error of looking that name up (kFileNotFound when it does not exist).
  [[nodiscard]] ErrorCode SameFileAs(const std::string& dosName, bool* same);
  [[nodiscard]] ErrorCode Close();
  bool IsOpen() const { return fd_ >= 0 || device_ != DeviceKind::kNone; }
  const std::string& Name() const { return name_; }  // full DOS name

 private:
  ErrorCode OpenExisting(const LocatedFile& file, bool write);
  ErrorCode OpenForWriting(const LocatedFile& file, int flags);
  ErrorCode OpenDevice(const LocatedFile& file, bool write);
  ErrorCode CutEndOfFileMark();
  void MarkArchive();
  ErrorCode FinishReplacement(bool keep);

  int fd_ = -1;
  DeviceKind device_ = DeviceKind::kNone;  // a device has no descriptor of its own
  std::string name_;
  std::string host_;
  bool writable_ = false;
  bool archived_ = false;  // archive set since it was opened
  bool locked_ = false;    // an append handle holding its lock on a regular file
  // A replacement: `host_` is the temporary, `target_` the file it replaces.
  std::string target_;
  bool replacing_ = false;  // `target_` existed (`old_` is its stat)
  bool syncOld_ = true;     // synced before it is renamed over `target_`
  struct stat old_ {};
};

}  // namespace dos
