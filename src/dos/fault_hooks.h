// The one seam through which tests make the DOS layer fail, watch it, or
// take another of its paths. Production never sets these; the layer's state
// (dos::Layer) holds them beside its caches.
#pragma once
#include <string>

namespace dos {

struct FaultHooks {
  long long writesLeft = -1;  // host writes fail with ENOSPC once this many more bytes went out (-1: never)
  bool failOnce = false;      // only the first write that reaches the limit fails
  long long readsLeft = -1;   // host reads fail with EIO once this many more bytes came in (-1: never)
  void (*lookupWatch)(const std::string& fullName) = nullptr;  // told every name looked up on the host
  bool xattrs = true;             // false: the per-inode store stands in for user.DOSATTRIB
  bool xattrsAt = true;           // false: the path form of getxattr, as older kernels have it
  bool directoryWatches = true;   // false: no inotify watch, as when the user's limit is reached
};

// `watch` is called with the full DOS name of every name the layer has just
// looked up on the host (nullptr: none).
void WatchLookups(void (*watch)(const std::string& fullName));
// Every host write fails with ENOSPC once `bytes` more bytes were written
// (-1 = never); with `once`, only the first that reaches the limit fails and
// the writes after it go through (a disk that had a moment's trouble).
void FailWritesAfter(long long bytes, bool once = false);
// Every host read fails with EIO once `bytes` more bytes were read (-1 = never).
void FailReadsAfter(long long bytes);
// The extended attributes off, to exercise the per-inode store; the
// directory-relative read off, to exercise the path form that kernels
// without getxattrat(2) get.
void UseXattrs(bool on);
void UseXattrsAt(bool on);
// Directory watches off, as when none can be had.
void AllowDirectoryWatches(bool allow);

}  // namespace dos
