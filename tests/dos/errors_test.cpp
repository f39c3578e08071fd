// Error numbers, the fatal end, and the DOS version.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "dos/errors.h"
#include "dos/version.h"

namespace {

using namespace dos;

TEST(ErrorFromErrno, Table) {
  struct Case {
    int err;
    bool writing;
    int code;
  };
  // The writing flag matters for EIO: the same errno becomes a read error or a write error
  // depending on the direction.
  const Case cases[] = {
      {0, false, kOk},           {ENOENT, false, kFileNotFound}, {ENOTDIR, false, kPathNotFound},
      {ENFILE, false, kTooManyOpenFiles}, {EMFILE, false, kTooManyOpenFiles}, {EACCES, false, kAccessDenied},
      {EPERM, false, kAccessDenied}, {EROFS, true, kAccessDenied}, {EEXIST, false, kAccessDenied},
      {EISDIR, false, kAccessDenied}, {EBADF, false, kInvalidHandle}, {EIO, false, kDiskReadError},
      {EIO, true, kDiskWriteError}, {ENOSPC, true, kDiskWriteError}, {EPIPE, true, kDiskWriteError},
      {EXDEV, false, kNotSameDevice},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorFromErrno(c.err, c.writing), c.code) << c.err;
  EXPECT_STREQ(ErrorText(kFileNotFound), "file not found");
  EXPECT_STREQ(ErrorText(kDiskWriteError), "disk write error");
  // A number without a text of its own still gives a printable string, never a null pointer.
  EXPECT_STREQ(ErrorText(9999), "unknown error");
}

// Writes to standard error, the stream the death test matches, so that its place relative to the
// report can be checked.
void RestoreScreen() { std::fputs("screen restored\n", stderr); }

// The line starts with the program's name, as every message on standard error.
TEST(RuntimeErrorDeathTest, RestoresThenReportsAndExitsWithTheNumber) {
  const std::string program = program_invocation_short_name;
  SetFatalHook(RestoreScreen);
  // The statement runs in a child process, which has the hook set above. The pattern wants the
  // hook's line directly before the report, and the exit code equals the error number.
  EXPECT_EXIT(RuntimeError(kDiskWriteError, "C:\\WORK\\OUT.TXT"), testing::ExitedWithCode(101),
              "screen restored\n" + program +
                  ": Runtime error 101: disk write error \\(C:\\\\WORK\\\\OUT.TXT\\)\n");
  // Without a hook the report must be the first output, which the leading ^ in the next pattern
  // demands.
  SetFatalHook(nullptr);
  EXPECT_EXIT(RuntimeError(kFileNotFound, "A.TXT"), testing::ExitedWithCode(2),
              "^" + program + ": Runtime error 2: file not found \\(A.TXT\\)");
}

TEST(DosVersion, FromTheEnvironment) {
  struct Case {
    const char* value;  // nullptr = unset
    int major, minor;
    bool os2;
  };
  // A single minor digit counts as tenths: "3.3" is 3.30 and "10.1" is 10.10, while "6.22" keeps
  // its 22. Unset, empty and unreadable values all fall back to 5.0. The session counts as OS/2
  // for majors 10 and 20 here.
  const Case cases[] = {
      {nullptr, 5, 0, false}, {"5.0", 5, 0, false}, {"6.22", 6, 22, false}, {"3.3", 3, 30, false},
      {"20.0", 20, 0, true},  {"10.1", 10, 10, true}, {"junk", 5, 0, false}, {"", 5, 0, false},
  };
  for (const Case& c : cases) {
    // Unset and empty are separate cases, and setenv cannot take a null value.
    if (c.value == nullptr) {
      unsetenv("DOS_VERSION");
    } else {
      setenv("DOS_VERSION", c.value, 1);
    }
    const Version v = DosVersion();
    EXPECT_EQ(v.major, c.major) << (c.value ? c.value : "unset");
    EXPECT_EQ(v.minor, c.minor) << (c.value ? c.value : "unset");
    EXPECT_EQ(IsOS2Session(), c.os2) << (c.value ? c.value : "unset");
  }
  // Removes the last case's value, so the check below and later tests in this process see the
  // default version.
  unsetenv("DOS_VERSION");
  EXPECT_FALSE(IsPhantomFloppy('A'));
}

}  // namespace
