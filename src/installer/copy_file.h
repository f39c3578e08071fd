// Copying one file for the installer: the same-file test, the copy through a
// 16384-byte buffer with the source's stamp and attributes, and the message
// for a copy that failed.
#pragma once
#include <functional>
#include <string>

#include "installer/file_ops.h"

namespace installer {

enum class SameFileStatus { kNone, kSourceMissing, kDestinationUnreadable };

enum class CopyStatus {
  kOk,
  kSourceOpenFailed,
  kDestinationCreateFailed,
  kReadFailed,
  kWriteFailed,
  kStampReadFailed,
  kStampWriteFailed,
  kCloseFailed,
  kNotCopied,
};

struct CopyResult {
  SameFileStatus sameFile = SameFileStatus::kNone;
  CopyStatus copy = CopyStatus::kOk;
  bool Succeeded() const { return sameFile == SameFileStatus::kNone && copy == CopyStatus::kOk; }
};

constexpr size_t kCopyBufferSize = 16384;

// True when `second` names the open file `first` too (same device and inode).
// Nothing is written to either, so a read-only source can be tested.
bool SameFileTest(dos::File& first, const std::string& second, SameFileStatus* status,
                  FileOps& ops = DosFileOps());

// The source is looked up once, to open it, and the destination twice, to
// compare and to create it; nothing is ever written to the source. The copy
// takes the destination's name only once it is whole: a failed read, write
// or stamp step leaves no partial destination behind, and a destination that
// was there before stays as it was.
// `eachBlock`, when given, is called after each block written.
CopyResult CopyInstallFile(const std::string& source, const std::string& destination,
                           FileOps& ops = DosFileOps(), const std::function<void()>& eachBlock = {});

// The message for a failed copy; empty for one that succeeded.
std::string CopyFailureText(const std::string& source, const std::string& destination,
                            const CopyResult& result);
// Shows that message in an " Error! " box.
void ReportCopyFailure(const std::string& source, const std::string& destination,
                       const CopyResult& result);

}  // namespace installer
