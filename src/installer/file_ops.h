// The DOS file services the copy uses, behind one seam so that tests can make
// any single step fail.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "dos/file.h"

namespace installer {

class FileOps {
 public:
  virtual ~FileOps() = default;
  virtual int GetAttributes(const std::string& name, uint8_t* attr);
  virtual int SetAttributes(const std::string& name, uint8_t attr);
  virtual int OpenRead(dos::File& file, const std::string& name);
  virtual int Create(dos::File& file, const std::string& name);
  virtual int Read(dos::File& file, void* buffer, size_t count, size_t* got);
  // `written` may fall short of `count` (a full disk).
  virtual int Write(dos::File& file, const void* buffer, size_t count, size_t* written);
  virtual int GetStamp(dos::File& file, uint32_t* stamp);
  virtual int SetStamp(dos::File& file, uint32_t stamp);
  virtual int Close(dos::File& file);
};

// The plain DOS services.
FileOps& DosFileOps();

}  // namespace installer
