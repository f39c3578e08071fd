// Files, attributes, stamps and directories over DOS names. Every operation
// answers a DOS error number (0 = success).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace dos {

enum Attribute : uint8_t {
  kAttrReadOnly = 0x01,
  kAttrHidden = 0x02,
  kAttrSystem = 0x04,
  kAttrVolume = 0x08,
  kAttrDirectory = 0x10,
  kAttrArchive = 0x20,
};

// A binary file handle. Closed by Close() or the destructor (errors then lost).
class File {
 public:
  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;

  int OpenRead(const std::string& dosName);
  int OpenReadWrite(const std::string& dosName);
  int Create(const std::string& dosName);  // truncates an existing file; sets archive
  int Read(void* buffer, size_t count, size_t* got);
  int Write(const void* buffer, size_t count);
  int Seek(uint64_t offset);
  int Size(uint64_t* size);
  int Truncate(uint64_t size);
  int GetStamp(uint32_t* stamp);  // DOS packed date << 16 | time
  int SetStamp(uint32_t stamp);   // applied to the host mtime at once
  int Close();
  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Name() const { return name_; }  // full DOS name

 private:
  int OpenExisting(const std::string& dosName, bool write);
  void MarkArchive();

  int fd_ = -1;
  std::string name_;
  std::string host_;
  bool writable_ = false;
  bool archived_ = false;  // archive set since it was opened
};

int GetAttributes(const std::string& dosName, uint8_t* attr);
int SetAttributes(const std::string& dosName, uint8_t attr);  // directory/volume bits ignored
int GetStamp(const std::string& dosName, uint32_t* stamp);
int SetStamp(const std::string& dosName, uint32_t stamp);
int Erase(const std::string& dosName);
// Replaces `to` when it exists (5 when that is read-only or a directory);
// kNotSameDevice between drives. A new spelling of the same file renames it.
int Rename(const std::string& from, const std::string& to);
int MakeDirectory(const std::string& dosName);
int FileSize(const std::string& dosName, uint64_t* size);

// True when both DOS names resolve to the same host file (device and inode).
bool SameHostFile(const std::string& a, const std::string& b);

// Replaces `dosName` safely: `write` fills a temporary file in the same
// directory, which is then renamed over the old one (read-only cleared first).
// On any failure the old file is left whole and the temporary removed.
// Answers the DOS error number of the first failure.
int ReplaceFile(const std::string& dosName, const std::string& contents);

}  // namespace dos
