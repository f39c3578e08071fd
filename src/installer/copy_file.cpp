#include "installer/copy_file.h"

#include <vector>

#include "dialogs/message_box.h"
#include "dos/errors.h"

namespace installer {

bool SameFileTest(const std::string& first, const std::string& second, SameFileStatus* status,
                  FileOps& ops) {
  *status = SameFileStatus::kNone;
  uint8_t firstAttr = 0, secondAttr = 0;
  if (ops.GetAttributes(first, &firstAttr) != dos::kOk) {
    *status = SameFileStatus::kSourceMissing;
    return false;
  }
  if (int err = ops.GetAttributes(second, &secondAttr)) {
    if (err != dos::kFileNotFound) *status = SameFileStatus::kDestinationUnreadable;
    return false;
  }
  if (firstAttr != secondAttr) return false;

  const uint8_t flipped = firstAttr ^ dos::kAttrArchive;
  if (ops.SetAttributes(first, flipped) != dos::kOk) {
    *status = SameFileStatus::kAttributesFailed;
    return false;
  }
  bool same = false;
  if (ops.GetAttributes(second, &secondAttr) != dos::kOk) {
    *status = SameFileStatus::kAttributesFailed;
  } else {
    same = secondAttr == flipped;
  }
  if (ops.SetAttributes(first, firstAttr) != dos::kOk) *status = SameFileStatus::kAttributesFailed;
  return same;
}

namespace {

// Closes both files and removes the half-written destination.
CopyStatus Abandon(FileOps& ops, dos::File& in, dos::File& out, const std::string& destination,
                   CopyStatus status) {
  ops.Close(in);
  ops.Close(out);
  dos::Erase(destination);
  return status;
}

CopyStatus CopyBytes(const std::string& source, const std::string& destination, FileOps& ops) {
  dos::File in, out;
  if (ops.OpenRead(in, source) != dos::kOk) return CopyStatus::kSourceOpenFailed;
  if (ops.Create(out, destination) != dos::kOk) {
    ops.Close(in);
    return CopyStatus::kDestinationCreateFailed;
  }
  std::vector<char> buffer(kCopyBufferSize);
  for (;;) {
    size_t got = 0;
    if (ops.Read(in, buffer.data(), buffer.size(), &got) != dos::kOk) {
      return Abandon(ops, in, out, destination, CopyStatus::kReadFailed);
    }
    if (got == 0) break;
    size_t written = 0;
    if (ops.Write(out, buffer.data(), got, &written) != dos::kOk || written < got) {
      return Abandon(ops, in, out, destination, CopyStatus::kWriteFailed);
    }
  }
  uint32_t stamp = 0;
  if (ops.GetStamp(in, &stamp) != dos::kOk) {
    return Abandon(ops, in, out, destination, CopyStatus::kStampReadFailed);
  }
  if (ops.SetStamp(out, stamp) != dos::kOk) {
    return Abandon(ops, in, out, destination, CopyStatus::kStampWriteFailed);
  }
  CopyStatus status = ops.Close(out) == dos::kOk ? CopyStatus::kOk : CopyStatus::kCloseFailed;
  ops.Close(in);
  return status;
}

}  // namespace

CopyResult CopyInstallFile(const std::string& source, const std::string& destination,
                           FileOps& ops) {
  CopyResult result;
  if (SameFileTest(source, destination, &result.sameFile, ops) ||
      result.sameFile != SameFileStatus::kNone) {
    result.copy = CopyStatus::kNotCopied;
    return result;
  }
  uint8_t attr = 0;
  if (ops.GetAttributes(source, &attr) != dos::kOk) {
    result.copy = CopyStatus::kSourceOpenFailed;
    return result;
  }
  result.copy = CopyBytes(source, destination, ops);
  if (result.copy == CopyStatus::kOk || result.copy == CopyStatus::kCloseFailed) {
    ops.SetAttributes(destination, attr);
  }
  return result;
}

std::string CopyFailureText(const std::string& source, const std::string& destination,
                            const CopyResult& result) {
  switch (result.sameFile) {
    case SameFileStatus::kSourceMissing:
      return "The file " + source + " does not exist!";
    case SameFileStatus::kDestinationUnreadable:
      return "The file " + destination + " does not exist!";
    case SameFileStatus::kAttributesFailed:
      return "The attributes for the file " + destination + " could not be set or retrieved.";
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
