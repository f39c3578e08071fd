#include "installer/file_ops.h"

#include "dos/file.h"

namespace installer {

int FileOps::OpenRead(dos::File& file, const std::string& name) { return file.OpenRead(name); }
int FileOps::SameFileAs(dos::File& file, const std::string& name, bool* same) {
  return file.SameFileAs(name, same);
}
int FileOps::GetAttributes(dos::File& file, uint8_t* attr) { return file.GetAttributes(attr); }
int FileOps::SetAttributes(dos::File& file, uint8_t attr) { return file.SetAttributes(attr); }
int FileOps::Create(dos::File& file, const std::string& name) { return file.Create(name); }
int FileOps::Read(dos::File& file, void* buffer, size_t count, size_t* got) {
  return file.Read(buffer, count, got);
}
int FileOps::Write(dos::File& file, const void* buffer, size_t count, size_t* written) {
  int err = file.Write(buffer, count);
  *written = err == 0 ? count : 0;
  return err;
}
int FileOps::GetStamp(dos::File& file, uint32_t* stamp) { return file.GetStamp(stamp); }
int FileOps::SetStamp(dos::File& file, uint32_t stamp) { return file.SetStamp(stamp); }
int FileOps::Close(dos::File& file) { return file.Close(); }

FileOps& DosFileOps() {
  static FileOps ops;
  return ops;
}

}  // namespace installer
