// Inside the layer: DOS names located on the host, and the checks by which
// the layer itself enforces DOS access rules (the host may be run as root).
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

#include "dos/errors.h"

namespace dos {

struct HostFile {
  std::string host;     // host path (the last component may not exist)
  bool exists = false;  // the entry itself exists
  struct stat st {};    // valid when it exists
  std::vector<std::string> shared;  // the host paths of two entries that share the name or a directory on its way
};

// 0, kPathNotFound when a directory on the way is missing, a name is one DOS
// refuses or the drive is not mapped, kFileNotFound when two host entries
// share the last name, kDriveNotReady when the drive's host directory is missing.
[[nodiscard]] ErrorCode LocateHost(const std::string& dosName, HostFile* file);
// As LocateHost, and kFileNotFound when the entry itself is missing.
[[nodiscard]] ErrorCode LocateExisting(const std::string& dosName, HostFile* file);

bool IsReadOnly(const struct stat& st);
// kAccessDenied when the directory that holds `hostPath` lacks its owner write bit.
// `dir` (when given) gets the stat of that directory, the one the change is noted against.
[[nodiscard]] ErrorCode CheckEntryChange(const std::string& hostPath, struct stat* dir = nullptr);
// True when the name is a drive's root, which cannot be renamed or given attributes.
bool IsDriveRoot(const std::string& dosName);
// False for a last component that no DOS file can be named (wildcards, control characters, dot names).
bool IsCreatableName(const std::string& dosName);

// Writes everything; answers 0 or the errno of the failure.
[[nodiscard]] int WriteAll(int fd, const void* data, size_t size);

// Reads at most `size` bytes: the count read, or -1 with errno set.
[[nodiscard]] ssize_t ReadSome(int fd, void* data, size_t size);


}  // namespace dos
