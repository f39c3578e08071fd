#include "installer/file_ops.h"

#include "dos/errors.h"
#include "dos/file.h"

namespace installer {

// A product's files are regular files (DOS devices aside). A FIFO or device
// node on the host is none: reading one may wait for a writer for ever or
// never come to an end, and one in the destination's place would be written
// in place, where a FIFO nobody reads blocks and a full device fails half
// way. Either is refused as DOS refuses a file it may not open.
dos::ErrorCode FileOps::OpenRead(dos::File& file, const std::string& name) {
  const dos::LocatedFile located = dos::Locate(name);
  if (located.IsSpecialNode()) return dos::kAccessDenied;
  return file.OpenRead(located);
}
dos::ErrorCode FileOps::SameFileAs(dos::File& file, const std::string& name, bool* same) {
  return file.SameFileAs(name, same);
}
dos::ErrorCode FileOps::GetAttributes(dos::File& file, uint8_t* attr) { return file.GetAttributes(attr); }
dos::ErrorCode FileOps::SetAttributes(dos::File& file, uint8_t attr) { return file.SetAttributes(attr); }
dos::ErrorCode FileOps::Create(dos::File& file, const std::string& name) {
  const dos::LocatedFile located = dos::Locate(name);
  if (located.IsSpecialNode()) return dos::kAccessDenied;
  return file.CreateReplacement(located);
}
dos::ErrorCode FileOps::Read(dos::File& file, void* buffer, size_t count, size_t* got) {
  return file.Read(buffer, count, got);
}
dos::ErrorCode FileOps::Write(dos::File& file, const void* buffer, size_t count, size_t* written) {
  const dos::ErrorCode err = file.Write(buffer, count);
  *written = err == dos::kOk ? count : 0;
  return err;
}
dos::ErrorCode FileOps::GetStamp(dos::File& file, uint32_t* stamp) { return file.GetStamp(stamp); }
dos::ErrorCode FileOps::SetStamp(dos::File& file, uint32_t stamp) { return file.SetStamp(stamp); }
dos::ErrorCode FileOps::Close(dos::File& file) { return file.Close(); }
dos::ErrorCode FileOps::Discard(dos::File& file) { return file.Discard(); }

FileOps& DosFileOps() {
  static FileOps ops;
  return ops;
}

}  // namespace installer
