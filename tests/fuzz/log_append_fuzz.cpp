// The log's end-of-file scan: whatever an old log ends with, appending a
// line leaves its bytes up to the first Ctrl-Z of its last 128 (all of
// them when there is none), then the line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dos/errors.h"
#include "dos/file.h"
#include "support/temp_drive.h"

namespace {
testing_support::TempDrive* drive;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static testing_support::TempDrive tempDrive;
  drive = &tempDrive;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string old(reinterpret_cast<const char*>(data), size);
  drive->Write("TAMLET.LOG", old);
  const std::string line = "01/03/2027 at 23:35:40 -> Tamlet Process Started.\r\n";
  dos::File log;
  if (log.OpenAppend("C:\\TAMLET.LOG") != dos::kOk) std::abort();
  if (log.Write(line.data(), line.size()) != dos::kOk) std::abort();
  if (log.Close() != dos::kOk) std::abort();

  const size_t tail = old.size() - std::min<size_t>(old.size(), 128);
  const size_t mark = old.find('\x1A', tail);
  const std::string kept = mark == std::string::npos ? old : old.substr(0, mark);
  if (drive->Read("TAMLET.LOG") != kept + line) std::abort();
  return 0;
}
