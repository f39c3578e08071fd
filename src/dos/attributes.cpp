// Attribute bytes of DOS names.
#include <sys/stat.h>

#include <cerrno>

#include "dos/attr_store.h"
#include "dos/attributes.h"
#include "dos/devices.h"
#include "dos/errors.h"
#include "dos/host_fs.h"

namespace dos {

ErrorCode GetAttributes(const std::string& dosName, uint8_t* attr) {
  if (const Device device = FindDevice(dosName)) {
    *attr = 0;  // NUL and CON are there, as plain files would be
    return device.error;
  }
  HostFile file;
  if (ErrorCode error = LocateExisting(dosName, &file); error != kOk) return error;
  *attr = AttributesOf(file.host, file.st);
  return kOk;
}

ErrorCode SetHostAttributes(const std::string& hostPath, struct stat st, uint8_t attr) {
  const bool readOnly = (attr & kAttrReadOnly) != 0;
  const mode_t mode = st.st_mode & 07777;
  const uint8_t now = AttributesOf(hostPath, st);
  // Clearing read-only comes first and setting it last, so that the extended
  // attribute is written while the file is writable.
  if (!readOnly && IsReadOnly(st)) {
    if (chmod(hostPath.c_str(), mode | S_IWUSR) != 0) return ErrorFromErrno(errno, true);
    st.st_mode |= S_IWUSR;
  }
  if (ErrorCode error = UpdateDosBits(hostPath, st, now, attr); error != kOk) return error;
  if (readOnly && !IsReadOnly(st)) {
    if (chmod(hostPath.c_str(), mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) != 0) return ErrorFromErrno(errno, true);
  }
  return kOk;
}

ErrorCode SetAttributes(const std::string& dosName, uint8_t attr) {
  if (const Device device = FindDevice(dosName)) return device.error;  // nothing to keep
  HostFile file;
  if (ErrorCode error = LocateExisting(dosName, &file); error != kOk) return error;
  if (IsDriveRoot(dosName)) return kAccessDenied;
  return SetHostAttributes(file.host, file.st, attr);
}

}  // namespace dos
