// Copying one file for the installer: the same-file test, the copy through a
// 16384-byte buffer with the source's stamp and attributes, and the message
// for a copy that failed.
#pragma once
#include <string>

#include "installer/file_ops.h"

namespace installer {

enum class SameFileStatus { kNone, kSourceMissing, kDestinationUnreadable, kAttributesFailed };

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

// True when both names denote one file: the archive bit flipped through the
// first name shows through the second. The attributes are put back.
bool SameFileTest(const std::string& first, const std::string& second, SameFileStatus* status,
                  FileOps& ops = DosFileOps());

// A failed read, write or stamp step leaves no partial destination behind.
CopyResult CopyInstallFile(const std::string& source, const std::string& destination,
                           FileOps& ops = DosFileOps());

// The message for a failed copy; empty for one that succeeded.
std::string CopyFailureText(const std::string& source, const std::string& destination,
                            const CopyResult& result);
// Shows that message in an " Error! " box.
void ReportCopyFailure(const std::string& source, const std::string& destination,
                       const CopyResult& result);

}  // namespace installer
