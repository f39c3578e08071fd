// Resolution of DOS names on the host, and the DOS names host entries
// appear under.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dos/errors.h"

namespace dos {

// The DOS form of one typed name component, as DOS creates and opens it:
// trailing blanks dropped, the name cut to 8 and the extension to 3
// characters, upper case. kPathNotFound for a name DOS refuses (control
// characters, blanks inside, a second dot, any of "*+,/:;<=>?[\]|).
// Names beginning with '.' (hidden host entries) stay as they are.
[[nodiscard]] ErrorCode DosCreateName(const std::string& component, std::string* name);

struct HostPath {
  ErrorCode error = kOk;       // 0, kPathNotFound (a directory on the way is missing, or a name DOS
                       // refuses), kFileNotFound (two host entries share the last name),
                       // kInvalidDrive, kDriveNotReady (the drive's host directory is missing)
  std::string host;    // host path; the last component may not exist
  bool exists = false; // the last component exists on the host
  bool statted = false;  // `st` holds the stat of an existing last component (no link)
  struct stat st {};
  std::vector<std::string> shared;  // for a name two entries share, or a directory on its way: the host paths of two
};

// Resolves a DOS path on the host one component at a time, each in its DOS
// form (DosCreateName): a directory under its exact host name, else the one
// host entry whose upper-case 8.3 form or hashed short name it is. A missing
// last component becomes the DOS name converted to UTF-8 (the name a new
// file gets).
[[nodiscard]] HostPath ToHost(const std::string& dosPath);

// The DOS name (8.3, upper case, or its hashed short name) under which a
// host entry of directory `hostDir` appears. Empty for names starting with '.'.
std::string DosNameOf(const std::string& hostDir, const std::string& hostName);

struct HostEntry {
  std::string host;  // host name (UTF-8)
  std::string dos;   // the 8.3 name or hashed short name it appears under
  uint8_t type = 0;  // DT_ type from the directory read; DT_UNKNOWN when it did not tell
};

// The entries of a host directory under their DOS names, in no order; dot
// names and entries without a name of their own left out. False (and no
// entries) when the directory cannot be read: that is not an empty one.
[[nodiscard]] bool ListDirectory(const std::string& hostDir, std::vector<HostEntry>* list);

// True for an existing host directory (links followed).
bool IsHostDirectory(const std::string& hostPath);

// "dir" + "/" + "name", without doubling the slash of "/".
std::string JoinHost(const std::string& dir, const std::string& name);
std::string HostParent(const std::string& hostPath);

}  // namespace dos
