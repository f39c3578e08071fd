// DOS path names: upper-case rule, full-path expansion, resolution to host names.
#pragma once
#include <string>

namespace dos {

// The upper-case rule: a-z, and codes 128-165 through the built-in country map.
unsigned char UpCase(unsigned char c);
std::string UpperCase(const std::string& s);

// Expands a DOS path ('\' or '/' separators) to "D:\DIR\NAME": drive and
// current directory added, "." and ".." resolved (never above the root),
// separators made '\'. Letter case is kept; trailing dots of a name go
// ("JOB1." is JOB1). A bare drive "D:" gives that drive's current directory.
// A NUL ends the path, as in DOS.
std::string FullPath(const std::string& dosPath);

// 8.3 validity of one name component (upper or lower case letters allowed).
bool IsValid83(const std::string& component);

struct HostPath {
  int error = 0;       // 0, kPathNotFound (a directory on the way is missing), kInvalidDrive,
                       // kDriveNotReady (the drive's host directory is missing)
  std::string host;    // host path; the last component may not exist
  bool exists = false; // the last component exists on the host
};

// Resolves a DOS path on the host one component at a time: exact match, then
// case-insensitive, then 8.3 alias. A missing last component becomes the DOS
// name converted to UTF-8 (the name a new file gets).
HostPath ToHost(const std::string& dosPath);

// The DOS name (8.3, upper case, or its ~N alias) under which a host entry of
// directory `hostDir` appears. Empty for names starting with '.'.
std::string DosNameOf(const std::string& hostDir, const std::string& hostName);

// CP437 <-> UTF-8 for file names.
std::string Cp437ToUtf8(const std::string& s);
std::string Utf8ToCp437(const std::string& s);

}  // namespace dos
