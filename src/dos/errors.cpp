#include "dos/errors.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "dos/console_text.h"
#include "dos/replace_host_file.h"

namespace dos {

ErrorCode ErrorFromErrno(int err, bool writing) {
  switch (err) {
    case 0: return kOk;
    case ENOENT: return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kPathNotFound;
    case ENFILE:
    case EMFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EEXIST:
    case EISDIR:
    case ENOTEMPTY:
    case ETXTBSY: return kAccessDenied;
    case EBADF: return kInvalidHandle;
    case EXDEV: return kNotSameDevice;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return kDriveNotReady;
    default: return writing ? kDiskWriteError : kDiskReadError;
  }
}

const char* ErrorText(int code) {
  switch (code) {
    case kOk: return "no error";
    case kFileNotFound: return "file not found";
    case kPathNotFound: return "path not found";
    case kTooManyOpenFiles: return "too many open files";
    case kAccessDenied: return "file access denied";
    case kInvalidHandle: return "invalid file handle";
    case kInvalidDrive: return "invalid drive number";
    case kNotSameDevice: return "not same device";
    case kNoMoreFiles: return "no more files";
    case kDiskReadError: return "disk read error";
    case kDiskWriteError: return "disk write error";
    case kFileNotOpen: return "file not open";
    case kWriteProtected: return "disk is write-protected";
    case kDriveNotReady: return "drive not ready";
    // Never null, so RuntimeError can print the result for any number.
    default: return "unknown error";
  }
}

namespace {
FatalHook fatalHook = nullptr;
}  // namespace

void SetFatalHook(FatalHook hook) { fatalHook = hook; }

std::string RuntimeErrorText(int code, const std::string& dosName) {
  std::string text = "Runtime error " + std::to_string(code) + ": " + ErrorText(code);
  if (!dosName.empty()) text += " (" + dosName + ")";
  return text;
}

void RuntimeError(ErrorCode code, const std::string& dosName) {
  const std::string text = RuntimeErrorText(code, dosName);
  // Taken first, so that a hook which fails in turn cannot loop back here.
  FatalHook hook = fatalHook;
  fatalHook = nullptr;
  if (hook != nullptr) hook();
  // A replacement cut short leaves the old file, and no half-written one beside it.
  RemoveUnfinishedTemporaries();
  // The program's name first, as every message on standard error: a script
  // that runs several programs can tell whose the error is.
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, ConsoleText(text).c_str());
  std::fflush(stderr);
  std::exit(code);
}

void EndOnClosedOutput() {
  FatalHook hook = fatalHook;
  fatalHook = nullptr;
  if (hook != nullptr) hook();
  RemoveUnfinishedTemporaries();
  std::fflush(stderr);
  std::signal(SIGPIPE, SIG_DFL);
  std::raise(SIGPIPE);
  std::_Exit(128 + SIGPIPE);  // where the signal is blocked
}

}  // namespace dos
