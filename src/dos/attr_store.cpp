#include "dos/attr_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "dos/errors.h"
#include "dos/file.h"

namespace dos {

namespace {

constexpr const char* kXattrName = "user.DOSATTRIB";
constexpr uint8_t kStoredBits = kAttrHidden | kAttrSystem | kAttrArchive;

bool xattrsOn = true;

using InodeKey = std::pair<dev_t, ino_t>;
using BirthTime = std::pair<int64_t, uint32_t>;  // {0, 0} where the file system keeps none

struct KeptBits {
  BirthTime born;  // tells a reused inode from the file the bits were kept for
  uint8_t bits;
};

std::map<InodeKey, KeptBits>& Fallback() {
  static std::map<InodeKey, KeptBits> kept;
  return kept;
}

InodeKey KeyOf(const struct stat& st) { return {st.st_dev, st.st_ino}; }

BirthTime BornAt(const std::string& hostPath) {
  struct statx sx;
  if (statx(AT_FDCWD, hostPath.c_str(), 0, STATX_BTIME, &sx) != 0 || (sx.stx_mask & STATX_BTIME) == 0) return {0, 0};
  return {sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec};
}

// The bits kept for this very file; an entry left by a file deleted outside the layer is dropped.
bool FindKept(const std::string& hostPath, const struct stat& st, uint8_t* bits) {
  auto kept = Fallback().find(KeyOf(st));
  if (kept == Fallback().end()) return false;
  if (kept->second.born != BornAt(hostPath)) {
    Fallback().erase(kept);
    return false;
  }
  *bits = kept->second.bits;
  return true;
}

// A file without the attribute has archive set, as a fresh DOS file would.
uint8_t DefaultBits(const struct stat& st) { return S_ISDIR(st.st_mode) ? 0 : kAttrArchive; }

bool ReadXattr(const std::string& hostPath, uint8_t* bits) {
  char text[64];
  const ssize_t length = getxattr(hostPath.c_str(), kXattrName, text, sizeof text - 1);
  if (length <= 0) return false;
  text[length] = '\0';
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 16);
  if (end == text) return false;
  *bits = static_cast<uint8_t>(value) & kStoredBits;
  return true;
}

int WriteXattr(const std::string& hostPath, const struct stat& st, uint8_t attr) {
  char text[8];
  const int length = std::snprintf(text, sizeof text, "0x%x", attr);
  if (setxattr(hostPath.c_str(), kXattrName, text, length, 0) == 0) return 0;
  // Ordinary users may not set it on a file without write permission; DOS
  // lets anyone change attributes, so lend the owner write bit for the moment.
  if (errno != EACCES || (st.st_mode & S_IWUSR) != 0 || chmod(hostPath.c_str(), st.st_mode | S_IWUSR) != 0) {
    return errno;
  }
  const int result = setxattr(hostPath.c_str(), kXattrName, text, length, 0) == 0 ? 0 : errno;
  chmod(hostPath.c_str(), st.st_mode & 07777);
  return result;
}

}  // namespace

uint8_t AttributesOf(const std::string& hostPath, const struct stat& st) {
  uint8_t attr = 0;
  if (S_ISDIR(st.st_mode)) attr |= kAttrDirectory;
  if ((st.st_mode & S_IWUSR) == 0) attr |= kAttrReadOnly;
  uint8_t bits = DefaultBits(st);
  if (!FindKept(hostPath, st, &bits) && xattrsOn) ReadXattr(hostPath, &bits);
  return attr | bits;
}

int StoreDosBits(const std::string& hostPath, const struct stat& st, uint8_t attr) {
  const uint8_t bits = attr & kStoredBits;
  if (xattrsOn) {
    // The whole byte, as other DOS tools on the host write it.
    const uint8_t whole = (attr & (kStoredBits | kAttrReadOnly)) | (S_ISDIR(st.st_mode) ? kAttrDirectory : 0);
    const int err = WriteXattr(hostPath, st, whole);
    if (err == 0) {
      Fallback().erase(KeyOf(st));
      return kOk;
    }
    if (err != ENOTSUP && err != EOPNOTSUPP && err != EPERM) return ErrorFromErrno(err, true);
  }
  Fallback()[KeyOf(st)] = {BornAt(hostPath), bits};
  return kOk;
}

void ForgetDosBits(const struct stat& st) { Fallback().erase(KeyOf(st)); }

void UseXattrs(bool on) { xattrsOn = on; }

}  // namespace dos
