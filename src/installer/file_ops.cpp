#include "installer/file_ops.h"

#include "dos/errors.h"
#include "dos/file.h"

namespace installer {

// A product's files are regular files (DOS devices aside). A FIFO or device
// node on the host is none: reading one may wait for a writer for ever or
// never come to an end, and one in the destination's place would be written
// in place, where a FIFO nobody reads blocks and a full device fails half
// way. Either is refused as DOS refuses a file it may not open.
int FileOps::OpenRead(dos::File& file, const std::string& name) {
  const dos::LocatedFile located = dos::Locate(name);
  if (located.IsSpecialNode()) return dos::kAccessDenied;
  return file.OpenRead(located);
}
int FileOps::SameFileAs(dos::File& file, const std::string& name, bool* same) {
  return file.SameFileAs(name, same);
}
int FileOps::GetAttributes(dos::File& file, uint8_t* attr) { return file.GetAttributes(attr); }
int FileOps::SetAttributes(dos::File& file, uint8_t attr) { return file.SetAttributes(attr); }
int FileOps::Create(dos::File& file, const std::string& name) {
  const dos::LocatedFile located = dos::Locate(name);
  if (located.IsSpecialNode()) return dos::kAccessDenied;
  return file.CreateReplacement(located);
}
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
int FileOps::Discard(dos::File& file) { return file.Discard(); }

FileOps& DosFileOps() {
  static FileOps ops;
  return ops;
}

}  // namespace installer
