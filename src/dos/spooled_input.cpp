/*
 * Copies a console or pipe into an unlinked temporary file, then hands that file out through its
 * /proc/self/fd path, where each open starts again at the first byte. Spool must succeed before
 * Located is of use, because the path is built from the descriptor Spool stores. The destructor
 * closes that descriptor.
 */
#include "dos/spooled_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "dos/cp437.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/host_fs.h"
#include "dos/names.h"

namespace dos {

namespace {

std::string TemporaryDirectory() {
  const char* dir = std::getenv("TMPDIR");
  return dir != nullptr && *dir != '\0' ? dir : "/tmp";
}

// An unnamed file in the temporary directory: nothing is left behind, even
// by a run that is killed.
int OpenUnnamed() {
  const std::string base = TemporaryDirectory();
  int fd = open(base.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // These three errors can mean that the kernel or file system has no O_TMPFILE, so a named file
  // is tried. Other failures go back with errno untouched, which Spool reads.
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
  std::string name = JoinHost(base, "tamlet-XXXXXX");
  fd = mkostemp(name.data(), O_CLOEXEC);
  // The open descriptor keeps the data alive once the name is gone.
  if (fd >= 0) unlink(name.c_str());
  return fd;
}

}  // namespace

SpooledInput::~SpooledInput() {
  if (fd_ >= 0) close(fd_);
}

ErrorCode SpooledInput::Spool(const LocatedFile& console, std::string* failed) {
  *failed = console.Name();
  File in;
  if (ErrorCode error = in.OpenRead(console)) return error;
  // A failure of the copy is the temporary directory's, not the input's.
  const auto temporaryFailed = [failed](int err) {
    *failed = Utf8TextToCp437(TemporaryDirectory());
    return err == ENOENT ? kPathNotFound : ErrorFromErrno(err, true);
  };
  fd_ = OpenUnnamed();
  if (fd_ < 0) return temporaryFailed(errno);
  char buffer[64 * 1024];
  for (;;) {
    size_t got = 0;
    if (ErrorCode error = in.Read(buffer, sizeof buffer, &got)) return error;
    if (got == 0) break;
    if (int err = WriteAll(fd_, buffer, got)) return temporaryFailed(err);
  }
  return in.Close();
}

LocatedFile SpooledInput::Located(const std::string& name) const {
  return LocateHostPath("/proc/self/fd/" + std::to_string(fd_), name);
}

}  // namespace dos
