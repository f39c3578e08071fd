/*
 * Reads a whole host file into memory, up to a limit, and answers 0 or an errno value. ReadAll
 * grows a string chunk by chunk through ReadSome, which draws on a byte budget that FailReadsAfter
 * can set for the whole process.
 */
#include "helpc/read_host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace helpc {

namespace {

constexpr size_t kChunk = 64 * 1024;
// Negative means no budget; at 0 reads fail with EIO.
long long readsLeft = -1;

// One read of at most `count` bytes: the count, or -1 with errno set.
ssize_t ReadSome(int fd, char* buffer, size_t count) {
  if (readsLeft >= 0) {
    if (readsLeft == 0) {
      errno = EIO;
      return -1;
    }
    count = std::min<size_t>(count, static_cast<size_t>(readsLeft));
  }
  ssize_t got;
  do {
    got = read(fd, buffer, count);
  } while (got < 0 && errno == EINTR);
  if (got > 0 && readsLeft >= 0) readsLeft -= got;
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

void FailReadsAfter(long long bytes) { readsLeft = bytes; }

}  // namespace helpc
