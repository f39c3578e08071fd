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
  [[nodiscard]] virtual dos::ErrorCode OpenRead(dos::File& file, const std::string& name);
  [[nodiscard]] virtual dos::ErrorCode SameFileAs(dos::File& file, const std::string& name, bool* same);
  [[nodiscard]] virtual dos::ErrorCode GetAttributes(dos::File& file, uint8_t* attr);
  [[nodiscard]] virtual dos::ErrorCode SetAttributes(dos::File& file, uint8_t attr);
  // The new file replaces the old one only when it is closed (Discard drops it).
  [[nodiscard]] virtual dos::ErrorCode Create(dos::File& file, const std::string& name);
  [[nodiscard]] virtual dos::ErrorCode Read(dos::File& file, void* buffer, size_t count, size_t* got);
  // `written` may fall short of `count` (a full disk).
  [[nodiscard]] virtual dos::ErrorCode Write(dos::File& file, const void* buffer, size_t count, size_t* written);
  [[nodiscard]] virtual dos::ErrorCode GetStamp(dos::File& file, uint32_t* stamp);
  [[nodiscard]] virtual dos::ErrorCode SetStamp(dos::File& file, uint32_t stamp);
  [[nodiscard]] virtual dos::ErrorCode Close(dos::File& file);
  [[nodiscard]] virtual dos::ErrorCode Discard(dos::File& file);
};

// The plain DOS services.
FileOps& DosFileOps();

}  // namespace installer
