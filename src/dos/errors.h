// DOS / run-time error numbers and the fatal "Runtime error" end.
#pragma once
#include <string>

namespace dos {

enum ErrorCode : int {
  kOk = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kInvalidDrive = 15,
  kNotSameDevice = 17,  // rename across drives
  kNoMoreFiles = 18,
  kDiskReadError = 100,
  kDiskWriteError = 101,
  kFileNotOpen = 103,
  kWriteProtected = 150,
  kDriveNotReady = 152,
};

// Maps a host errno to a DOS error number; `writing` picks 101 for EIO/ENOSPC/EPIPE.
ErrorCode ErrorFromErrno(int err, bool writing = false);

// Short English description of an error number ("file not found").
const char* ErrorText(int code);

// Called before a fatal end so that the screen can be restored first.
using FatalHook = void (*)();
void SetFatalHook(FatalHook hook);

// "Runtime error N: <what> (<DOS file name>)", the name left out when empty.
std::string RuntimeErrorText(int code, const std::string& dosName);

// Restores the screen (through the hook), removes the temporaries of
// replacements not yet finished, prints "<program>: " and the text on
// standard error and exits with N.
[[noreturn]] void RuntimeError(ErrorCode code, const std::string& dosName);

// Standard output's reader has gone (the rest of a pipeline ended early):
// the screen is given back and the program ends quietly as SIGPIPE ends a
// program, which a shell shows as status 141.
[[noreturn]] void EndOnClosedOutput();

}  // namespace dos
