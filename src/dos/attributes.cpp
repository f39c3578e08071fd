// Attribute bytes of DOS names.
#include <sys/stat.h>

#include <cerrno>

#include "dos/attr_store.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/host_fs.h"

namespace dos {

int GetAttributes(const std::string& dosName, uint8_t* attr) {
  HostFile file;
  if (int error = LocateExisting(dosName, &file); error != kOk) return error;
  *attr = AttributesOf(file.host, file.st);
  return kOk;
}

int SetAttributes(const std::string& dosName, uint8_t attr) {
  HostFile file;
  if (int error = LocateExisting(dosName, &file); error != kOk) return error;
  if (IsDriveRoot(dosName)) return kAccessDenied;
  const bool readOnly = (attr & kAttrReadOnly) != 0;
  const mode_t mode = file.st.st_mode & 07777;
  // Clearing read-only comes first and setting it last, so that the extended
  // attribute is written while the file is writable.
  if (!readOnly && IsReadOnly(file.st)) {
    if (chmod(file.host.c_str(), mode | S_IWUSR) != 0) return ErrorFromErrno(errno, true);
    file.st.st_mode |= S_IWUSR;
  }
  if (int error = StoreDosBits(file.host, file.st, attr); error != kOk) return error;
  if (readOnly && !IsReadOnly(file.st)) {
    if (chmod(file.host.c_str(), mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) != 0) return ErrorFromErrno(errno, true);
  }
  return kOk;
}

}  // namespace dos
