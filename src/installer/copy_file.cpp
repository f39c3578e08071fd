#include "installer/copy_file.h"

#include <vector>

#include "dialogs/message_box.h"
#include "dos/errors.h"
#include "dos/file.h"

namespace installer {

bool SameFileTest(dos::File& first, const std::string& second, SameFileStatus* status,
                  FileOps& ops) {
  *status = SameFileStatus::kNone;
  bool same = false;
  if (dos::ErrorCode err = ops.SameFileAs(first, second, &same)) {
    // A missing destination is the normal case of a new installation.
    if (err != dos::kFileNotFound) *status = SameFileStatus::kDestinationUnreadable;
    return false;
  }
  return same;
}

namespace {

// The name leads to no file (as opposed to a file that is there but cannot be
// opened): its attributes could not be read either.
bool IsMissing(int err) {
  return err == dos::kFileNotFound || err == dos::kPathNotFound || err == dos::kDriveNotReady;
}

// Closes the source and drops the half-written copy: a destination that was
// there before stays as it was.
CopyStatus Abandon(FileOps& ops, dos::File& in, dos::File& out, CopyStatus status) {
  (void)ops.Close(in);      // only read: its close loses nothing
  (void)ops.Discard(out);  // the copy failed already; the old destination stays either way
  return status;
}

// Copies the open source to a new destination that gets its stamp and `attr`.
CopyStatus CopyBytes(dos::File& in, const std::string& destination, uint8_t attr, FileOps& ops,
                     const std::function<void()>& eachBlock) {
  dos::File out;
  if (ops.Create(out, destination) != dos::kOk) {
    (void)ops.Close(in);  // only read
    return CopyStatus::kDestinationCreateFailed;
  }
  std::vector<char> buffer(kCopyBufferSize);
  for (;;) {
    size_t got = 0;
    if (ops.Read(in, buffer.data(), buffer.size(), &got) != dos::kOk) {
      return Abandon(ops, in, out, CopyStatus::kReadFailed);
    }
    if (got == 0) break;
    size_t written = 0;
    if (ops.Write(out, buffer.data(), got, &written) != dos::kOk || written < got) {
      return Abandon(ops, in, out, CopyStatus::kWriteFailed);
    }
    if (eachBlock) eachBlock();
  }
  uint32_t stamp = 0;
  if (ops.GetStamp(in, &stamp) != dos::kOk) {
    return Abandon(ops, in, out, CopyStatus::kStampReadFailed);
  }
  if (ops.SetStamp(out, stamp) != dos::kOk) {
    return Abandon(ops, in, out, CopyStatus::kStampWriteFailed);
  }
  // Given before the close, on the open file; a copy whose close fails keeps them too.
  // A failure leaves the copy with the attributes a new file gets, as before.
  (void)ops.SetAttributes(out, attr);
  const CopyStatus status = ops.Close(out) == dos::kOk ? CopyStatus::kOk : CopyStatus::kCloseFailed;
  (void)ops.Close(in);  // only read
  return status;
}

}  // namespace

CopyResult CopyInstallFile(const std::string& source, const std::string& destination,
                           FileOps& ops, const std::function<void()>& eachBlock) {
  CopyResult result;
  dos::File in;
  if (dos::ErrorCode err = ops.OpenRead(in, source)) {
    if (IsMissing(err)) {
      result.sameFile = SameFileStatus::kSourceMissing;
      result.copy = CopyStatus::kNotCopied;
    } else {
      result.copy = CopyStatus::kSourceOpenFailed;
    }
    return result;
  }
  if (SameFileTest(in, destination, &result.sameFile, ops) ||
      result.sameFile != SameFileStatus::kNone) {
    (void)ops.Close(in);  // only read
    result.copy = CopyStatus::kNotCopied;
    return result;
  }
  uint8_t attr = 0;
  if (ops.GetAttributes(in, &attr) != dos::kOk) {
    (void)ops.Close(in);  // only read
    result.copy = CopyStatus::kSourceOpenFailed;
    return result;
  }
  result.copy = CopyBytes(in, destination, attr, ops, eachBlock);
  return result;
}

std::string CopyFailureText(const std::string& source, const std::string& destination,
                            const CopyResult& result) {
  // `sameFile` goes first: a missing source or an unreadable destination also carries kNotCopied,
  // which by itself would give the general text at the end.
  switch (result.sameFile) {
    case SameFileStatus::kSourceMissing:
      return "The file " + source + " does not exist!";
    case SameFileStatus::kDestinationUnreadable:
      return "The file " + destination + " does not exist!";
    case SameFileStatus::kNone:
      break;
  }
  switch (result.copy) {
    case CopyStatus::kOk:
      return "";
    case CopyStatus::kSourceOpenFailed:
      return "Unable to open the file " + source + ".";
    case CopyStatus::kDestinationCreateFailed:
      return "Unable to open the file " + destination + ".";
    case CopyStatus::kReadFailed:
      return "Error reading from the file " + source + ".";
    case CopyStatus::kStampReadFailed:
      return "Error getting the date/time stamp from the file " + source + ".";
    case CopyStatus::kStampWriteFailed:
      return "Error setting the date/time stamp for the file " + destination + ".";
    case CopyStatus::kCloseFailed:
      return "Error closing the file " + destination + ".";
    case CopyStatus::kWriteFailed:
    case CopyStatus::kNotCopied:
      break;
  }
  return "An unknown error has occurred while copying the file " + source + " to " +
         destination + ".";
}

void ReportCopyFailure(const std::string& source, const std::string& destination,
                       const CopyResult& result) {
  std::string text = CopyFailureText(source, destination, result);
  if (!text.empty()) dialogs::OkBox(" Error! ", text);
}

}  // namespace installer
