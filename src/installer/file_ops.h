// The DOS file services the copy uses, behind one seam so that tests can make
// any single step fail. Every step after the source is opened works on the
// open files, so that each name is looked up as few times as it can be.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "dos/file.h"

namespace installer {

class FileOps {
 public:
  virtual ~FileOps() = default;
  virtual int OpenRead(dos::File& file, const std::string& name);
  virtual int SameFileAs(dos::File& file, const std::string& name, bool* same);
  virtual int GetAttributes(dos::File& file, uint8_t* attr);
  virtual int SetAttributes(dos::File& file, uint8_t attr);
  // The new file replaces the old one only when it is closed (Discard drops it).
  virtual int Create(dos::File& file, const std::string& name);
  virtual int Read(dos::File& file, void* buffer, size_t count, size_t* got);
  // `written` may fall short of `count` (a full disk).
  virtual int Write(dos::File& file, const void* buffer, size_t count, size_t* written);
  virtual int GetStamp(dos::File& file, uint32_t* stamp);
  virtual int SetStamp(dos::File& file, uint32_t stamp);
  virtual int Close(dos::File& file);
  virtual int Discard(dos::File& file);
};

// The plain DOS services.
FileOps& DosFileOps();

}  // namespace installer
