/* Fails one chosen system call of a program, for the fault-injection walks.
 * Loaded with LD_PRELOAD; set through the environment:
 *   FAULT_CALL    open, read, write, short-write, close, fsync, rename, mkstemp,
 *                 setxattr, ftruncate, fchmod, pread, flock or link; short-write
 *                 is a write of two bytes or more that writes half of them, and
 *                 the next write to that descriptor fails
 *   FAULT_N       the call of that kind that fails (1 = the first); 0 or unset: none
 *   FAULT_ERRNO   ENOSPC, EIO or EACCES (default EIO)
 *   FAULT_UNDER   host directory: only calls on paths below it count, and
 *                 read/write/close/fsync only on descriptors opened there,
 *                 so the runtime's own files and the terminal are never hit
 *   FAULT_REPORT  file that gets, at exit, how many calls of that kind counted
 * A failed call does nothing and answers -1 with the errno; a failed close
 * still closes the descriptor, as Linux does. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/file.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

enum { kMaxFd = 4096 };

static int ready;
static const char* call = "";
static long failAt;
static int failErrno = EIO;
static const char* under;
static size_t underLength;
static long counted;
static unsigned char tracked[kMaxFd];

static void Report(void) {
  const char* report = getenv("FAULT_REPORT");
  if (report == NULL) return;
  FILE* f = fopen(report, "w");
  if (f == NULL) return;
  fprintf(f, "%ld\n", counted);
  fclose(f);
}

static void Init(void) {
  if (ready) return;
  ready = 1;
  const char* v = getenv("FAULT_CALL");
  if (v != NULL) call = v;
  v = getenv("FAULT_N");
  if (v != NULL) failAt = atol(v);
  v = getenv("FAULT_ERRNO");
  if (v != NULL && strcmp(v, "ENOSPC") == 0) failErrno = ENOSPC;
  if (v != NULL && strcmp(v, "EACCES") == 0) failErrno = EACCES;
  under = getenv("FAULT_UNDER");
  if (under != NULL) underLength = strlen(under);
  atexit(Report);
}

static int Below(const char* path) {
  if (under == NULL) return 1;
  if (path == NULL) return 0;
  char joined[4096];
  if (path[0] != '/') {
    if (getcwd(joined, sizeof joined) == NULL) return 0;
    size_t n = strlen(joined);
    snprintf(joined + n, sizeof joined - n, "/%s", path);
    path = joined;
  }
  return strncmp(path, under, underLength) == 0 && (path[underLength] == '/' || path[underLength] == 0);
}

static int Tracked(int fd) { return under == NULL || (fd >= 0 && fd < kMaxFd && tracked[fd]); }

static void Track(int fd, int on) {
  if (fd >= 0 && fd < kMaxFd) tracked[fd] = (unsigned char)on;
}

/* Counts a call of `kind` that concerns the walk; true when it is the one to fail. */
static int Fails(const char* kind, int concerns) {
  Init();
  if (!concerns || strcmp(call, kind) != 0) return 0;
  ++counted;
  if (failAt > 0 && counted == failAt) {
    errno = failErrno;
    return 1;
  }
  return 0;
}

/* The next definition of a function, the C library's; memcpy because ISO C
 * has no conversion from dlsym's object pointer to a function pointer. */
#define REAL(name) \
  static __typeof__(&name) real_##name; \
  if (real_##name == NULL) { \
    void* found = dlsym(RTLD_NEXT, #name); \
    memcpy(&real_##name, &found, sizeof found); \
  }

static int OpenCommon(const char* name, int dirfd, const char* path, int flags, mode_t mode) {
  typedef int (*OpenAt)(int, const char*, int, ...);
  static OpenAt real[2];
  const int which = strcmp(name, "openat") == 0 ? 0 : 1;
  if (real[which] == NULL) {
    void* found = dlsym(RTLD_NEXT, name);
    memcpy(&real[which], &found, sizeof found);
  }
  const int below = Below(path);
  if (Fails("open", below)) return -1;
  const int fd = real[which](dirfd, path, flags, mode);
  if (fd >= 0) Track(fd, below);
  return fd;
}

static mode_t ModeOf(int flags, va_list ap) {
  return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(ap, int) : 0;
}

int openat(int dirfd, const char* path, int flags, ...) {
  va_list ap;
  va_start(ap, flags);
  const mode_t mode = ModeOf(flags, ap);
  va_end(ap);
  return OpenCommon("openat", dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
  va_list ap;
  va_start(ap, flags);
  const mode_t mode = ModeOf(flags, ap);
  va_end(ap);
  return OpenCommon("openat64", dirfd, path, flags, mode);
}

int open(const char* path, int flags, ...) {
  va_list ap;
  va_start(ap, flags);
  const mode_t mode = ModeOf(flags, ap);
  va_end(ap);
  return OpenCommon("openat", AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list ap;
  va_start(ap, flags);
  const mode_t mode = ModeOf(flags, ap);
  va_end(ap);
  return OpenCommon("openat64", AT_FDCWD, path, flags, mode);
}

int creat(const char* path, mode_t mode) {
  return OpenCommon("openat", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

ssize_t read(int fd, void* buf, size_t count) {
  REAL(read)
  if (Fails("read", Tracked(fd))) return -1;
  return real_read(fd, buf, count);
}

static int shortFd = -1; /* the descriptor whose next write fails after a short one */

ssize_t write(int fd, const void* buf, size_t count) {
  REAL(write)
  if (Fails("write", Tracked(fd))) return -1;
  if (fd == shortFd) {
    shortFd = -1;
    errno = failErrno;
    return -1;
  }
  if (Fails("short-write", Tracked(fd) && count > 1)) {
    shortFd = fd;
    return real_write(fd, buf, count / 2);
  }
  return real_write(fd, buf, count);
}

int ftruncate(int fd, off_t length) {
  REAL(ftruncate)
  if (Fails("ftruncate", Tracked(fd))) return -1;
  return real_ftruncate(fd, length);
}

int ftruncate64(int fd, off_t length) {
  REAL(ftruncate64)
  if (Fails("ftruncate", Tracked(fd))) return -1;
  return real_ftruncate64(fd, length);
}

int fchmod(int fd, mode_t mode) {
  REAL(fchmod)
  if (Fails("fchmod", Tracked(fd))) return -1;
  return real_fchmod(fd, mode);
}

ssize_t pread(int fd, void* buf, size_t count, off_t offset) {
  REAL(pread)
  if (Fails("pread", Tracked(fd))) return -1;
  return real_pread(fd, buf, count, offset);
}

ssize_t pread64(int fd, void* buf, size_t count, off_t offset) {
  REAL(pread64)
  if (Fails("pread", Tracked(fd))) return -1;
  return real_pread64(fd, buf, count, offset);
}

int flock(int fd, int operation) {
  REAL(flock)
  if (Fails("flock", Tracked(fd))) return -1;
  return real_flock(fd, operation);
}

int link(const char* from, const char* to) {
  REAL(link)
  if (Fails("link", Below(from) || Below(to))) return -1;
  return real_link(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  REAL(linkat)
  if (Fails("link", Below(from) || Below(to))) return -1;
  return real_linkat(fromDir, from, toDir, to, flags);
}

int close(int fd) {
  REAL(close)
  const int fails = Fails("close", Tracked(fd));
  Track(fd, 0);
  if (fd == shortFd) shortFd = -1;
  const int result = real_close(fd);
  if (fails) {
    errno = failErrno;
    return -1;
  }
  return result;
}

int fsync(int fd) {
  REAL(fsync)
  if (Fails("fsync", Tracked(fd))) return -1;
  return real_fsync(fd);
}

int fdatasync(int fd) {
  REAL(fdatasync)
  if (Fails("fsync", Tracked(fd))) return -1;
  return real_fdatasync(fd);
}

int rename(const char* from, const char* to) {
  REAL(rename)
  if (Fails("rename", Below(from) || Below(to))) return -1;
  return real_rename(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  REAL(renameat)
  if (Fails("rename", Below(from) || Below(to))) return -1;
  return real_renameat(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  REAL(renameat2)
  if (Fails("rename", Below(from) || Below(to))) return -1;
  return real_renameat2(fromDir, from, toDir, to, flags);
}

static int Temporary(int fd, const char* path) {
  if (fd >= 0) Track(fd, Below(path));
  return fd;
}

int mkstemp(char* path) {
  REAL(mkstemp)
  if (Fails("mkstemp", Below(path))) return -1;
  return Temporary(real_mkstemp(path), path);
}

int mkstemp64(char* path) {
  REAL(mkstemp64)
  if (Fails("mkstemp", Below(path))) return -1;
  return Temporary(real_mkstemp64(path), path);
}

int mkostemp(char* path, int flags) {
  REAL(mkostemp)
  if (Fails("mkstemp", Below(path))) return -1;
  return Temporary(real_mkostemp(path, flags), path);
}

int mkstemps(char* path, int suffix) {
  REAL(mkstemps)
  if (Fails("mkstemp", Below(path))) return -1;
  return Temporary(real_mkstemps(path, suffix), path);
}

int setxattr(const char* path, const char* name, const void* value, size_t size, int flags) {
  REAL(setxattr)
  if (Fails("setxattr", Below(path))) return -1;
  return real_setxattr(path, name, value, size, flags);
}

int lsetxattr(const char* path, const char* name, const void* value, size_t size, int flags) {
  REAL(lsetxattr)
  if (Fails("setxattr", Below(path))) return -1;
  return real_lsetxattr(path, name, value, size, flags);
}

int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags) {
  REAL(fsetxattr)
  if (Fails("setxattr", Tracked(fd))) return -1;
  return real_fsetxattr(fd, name, value, size, flags);
}
