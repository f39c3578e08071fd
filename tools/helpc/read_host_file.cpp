#include "helpc/read_host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "dos/host_fs.h"

namespace helpc {

namespace {

constexpr size_t kChunk = 64 * 1024;

// One read of at most `count` bytes through the DOS layer's host read, so
// that its failure hook (dos::FailReadsAfter) reaches the compiler too.
ssize_t ReadSome(int fd, char* buffer, size_t count) {
  ssize_t got;
  do {
    got = dos::ReadSome(fd, buffer, count);
  } while (got < 0 && errno == EINTR);
  return got;
}

int ReadAll(int fd, uint64_t limit, std::string* bytes) {
  struct stat st;
  if (fstat(fd, &st) != 0) return errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (S_ISREG(st.st_mode)) {
    // Refuses an oversized regular file before reading; other inputs are measured by the loop.
    if (static_cast<uint64_t>(st.st_size) > limit) return EFBIG;
    bytes->reserve(static_cast<size_t>(st.st_size));
  }
  for (;;) {
    // Never more than one byte past the limit in memory.
    size_t room = static_cast<size_t>(std::min<uint64_t>(kChunk, limit + 1 - bytes->size()));
    size_t had = bytes->size();
    bytes->resize(had + room);
    ssize_t got = ReadSome(fd, bytes->data() + had, room);
    // Saved before the resize, which might change errno.
    int err = got < 0 ? errno : 0;
    bytes->resize(had + static_cast<size_t>(std::max<ssize_t>(got, 0)));
    if (err != 0) return err;
    if (got == 0) return 0;
    // With a limit of 10, an eleventh byte proves the file too large.
    if (bytes->size() > limit) return EFBIG;
  }
}

}  // namespace

int ReadHostFile(const std::string& path, uint64_t limit, std::string* bytes) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  std::string text;
  int err = ReadAll(fd, limit, &text);
  close(fd);
  // On failure the caller's string stays as it was.
  if (err == 0) *bytes = std::move(text);
  return err;
}

}  // namespace helpc
