// Inside the layer: DOS names located on the host, and the checks by which
// the layer itself enforces DOS access rules (the host may be run as root).
#pragma once
#include <sys/stat.h>

#include <cstddef>
#include <string>

namespace dos {

struct HostFile {
  std::string host;     // host path (the last component may not exist)
  bool exists = false;  // the entry itself exists
  struct stat st {};    // valid when it exists
};

// 0, kPathNotFound when a directory on the way is missing or the drive is not
// mapped, kDriveNotReady when the drive's host directory is missing.
int LocateHost(const std::string& dosName, HostFile* file);
// As LocateHost, and kFileNotFound when the entry itself is missing.
int LocateExisting(const std::string& dosName, HostFile* file);

bool IsReadOnly(const struct stat& st);
// kAccessDenied when the directory that holds `hostPath` lacks its owner write bit.
int CheckEntryChange(const std::string& hostPath);
// True when the name is a drive's root, which cannot be renamed or given attributes.
bool IsDriveRoot(const std::string& dosName);
// False for a last component that no DOS file can be named (wildcards, control characters).
bool IsCreatableName(const std::string& dosName);

// Writes everything; answers 0 or the errno of the failure.
int WriteAll(int fd, const void* data, size_t size);

// Tests: every host write fails with ENOSPC once `bytes` more bytes were written (-1 = never).
void FailWritesAfter(long long bytes);

}  // namespace dos
