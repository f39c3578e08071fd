#include "dos/attr_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "dos/attributes.h"
#include "dos/errors.h"
#include "dos/layer_state.h"
#include "dos/names.h"

namespace dos {

namespace {

constexpr const char* kXattrName = "user.DOSATTRIB";
constexpr uint8_t kStoredBits = kAttrHidden | kAttrSystem | kAttrArchive;

// getxattrat(2), Linux 6.13 and later; the C library may not offer it yet.
// Its number is the one of the table most architectures share.
#if defined(SYS_getxattrat)
constexpr long kGetxattrat = SYS_getxattrat;
#elif (defined(__x86_64__) && !defined(__ILP32__)) || defined(__aarch64__) || defined(__i386__) || \
    defined(__arm__) || defined(__riscv)
constexpr long kGetxattrat = 464;
#else
constexpr long kGetxattrat = -1;
#endif
// Off once the kernel lacks it or a filter refuses it; the path form answers then.
bool GetxattratOn() {
  const LayerState& layer = Layer();
  return kGetxattrat >= 0 && layer.hooks.xattrsAt && !layer.attributes.getxattratRefused;
}

// Where an entry is: `name` relative to `dirFd` (AT_FDCWD: `name` is the
// whole path), and the whole path made only when it is needed.
struct EntryAt {
  int dirFd;
  const std::string& dir;
  const std::string& name;
  std::string Path() const { return dirFd == AT_FDCWD ? name : JoinHost(dir, name); }
};

using InodeKey = std::pair<dev_t, ino_t>;
using BirthTime = std::pair<int64_t, uint32_t>;  // {0, 0} where the file system keeps none

std::map<InodeKey, KeptBits>& Fallback() { return Layer().attributes.kept; }

InodeKey KeyOf(const struct stat& st) { return {st.st_dev, st.st_ino}; }

BirthTime BornAt(int dirFd, const std::string& name) {
  struct statx sx;
  if (statx(dirFd, name.c_str(), 0, STATX_BTIME, &sx) != 0 || (sx.stx_mask & STATX_BTIME) == 0) return {0, 0};
  return {sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec};
}

// The bits kept for this very file; an entry left by a file deleted outside the layer is dropped.
bool FindKept(const EntryAt& entry, const struct stat& st, uint8_t* bits) {
  auto kept = Fallback().find(KeyOf(st));
  if (kept == Fallback().end()) return false;
  if (kept->second.born != BornAt(entry.dirFd, entry.name)) {
    Fallback().erase(kept);
    return false;
  }
  *bits = kept->second.bits;
  return true;
}

// A file without the attribute has archive set, as a fresh DOS file would.
uint8_t DefaultBits(bool isDir) { return isDir ? 0 : kAttrArchive; }

ssize_t GetXattr(const EntryAt& entry, char* value, size_t size) {
  if (entry.dirFd != AT_FDCWD && GetxattratOn()) {
    struct {
      uint64_t value;
      uint32_t size;
      uint32_t flags;
    } args{reinterpret_cast<uintptr_t>(value), static_cast<uint32_t>(size), 0};
    const long length = syscall(kGetxattrat, entry.dirFd, entry.name.c_str(), 0, kXattrName, &args, sizeof args);
    if (length >= 0 || (errno != ENOSYS && errno != EPERM)) return length;
    Layer().attributes.getxattratRefused = true;
  }
  return getxattr(entry.Path().c_str(), kXattrName, value, size);
}

// Most host files carry no attribute, and a question without a buffer
// spares the kernel making one; the file after one that carried it is read
// at once, as its neighbours made by this layer carry it too.

// kFailed: the read failed for another reason than the attribute's absence
// (the entry gone, or not to be looked up).
enum class Xattr { kRead, kNone, kFailed };

Xattr ReadXattr(const EntryAt& entry, uint8_t* bits) {
  char text[64];
  bool& lastCarried = Layer().attributes.lastCarried;
  const auto failed = [] {
    const bool absent = errno == ENODATA || errno == ENOTSUP || errno == EOPNOTSUPP || errno == ERANGE;
    return absent ? Xattr::kNone : Xattr::kFailed;
  };
  if (!lastCarried) {
    const ssize_t size = GetXattr(entry, nullptr, 0);
    if (size < 0) return failed();
    if (size == 0) return Xattr::kNone;
  }
  const ssize_t length = GetXattr(entry, text, sizeof text - 1);
  lastCarried = length > 0;
  if (length < 0) return failed();
  if (length == 0) return Xattr::kNone;
  text[length] = '\0';
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 16);
  if (end == text) return Xattr::kNone;
  *bits = static_cast<uint8_t>(value) & kStoredBits;
  return Xattr::kRead;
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

uint8_t AttributesAt(int dirFd, const std::string& hostDir, const std::string& name, const struct stat& st) {
  const EntryAt entry{dirFd, hostDir, name};
  uint8_t attr = 0;
  if (S_ISDIR(st.st_mode)) attr |= kAttrDirectory;
  if ((st.st_mode & S_IWUSR) == 0) attr |= kAttrReadOnly;
  uint8_t bits = DefaultBits(S_ISDIR(st.st_mode));
  if (!FindKept(entry, st, &bits) && Layer().hooks.xattrs) ReadXattr(entry, &bits);
  return attr | bits;
}

bool KeepsDosBits() { return !Fallback().empty(); }

bool DosBitsAt(int dirFd, const std::string& hostDir, const std::string& name, bool isDir, uint8_t* bits) {
  *bits = DefaultBits(isDir);
  return !Layer().hooks.xattrs || ReadXattr({dirFd, hostDir, name}, bits) != Xattr::kFailed;
}

uint8_t AttributesOf(const std::string& hostPath, const struct stat& st) {
  return AttributesAt(AT_FDCWD, "", hostPath, st);
}

ErrorCode StoreDosBits(const std::string& hostPath, const struct stat& st, uint8_t attr) {
  const uint8_t bits = attr & kStoredBits;
  if (Layer().hooks.xattrs) {
    // The whole byte, as other DOS tools on the host write it.
    const uint8_t whole = (attr & (kStoredBits | kAttrReadOnly)) | (S_ISDIR(st.st_mode) ? kAttrDirectory : 0);
    const int err = WriteXattr(hostPath, st, whole);
    if (err == 0) {
      Fallback().erase(KeyOf(st));
      return kOk;
    }
    if (err != ENOTSUP && err != EOPNOTSUPP && err != EPERM) return ErrorFromErrno(err, true);
  }
  Fallback()[KeyOf(st)] = {BornAt(AT_FDCWD, hostPath), bits};
  return kOk;
}

ErrorCode UpdateDosBits(const std::string& hostPath, const struct stat& st, uint8_t current, uint8_t attr) {
  if (((current ^ attr) & (kStoredBits | kAttrReadOnly)) == 0) return kOk;
  return StoreDosBits(hostPath, st, attr);
}

void ForgetDosBits(const struct stat& st) { Fallback().erase(KeyOf(st)); }



}  // namespace dos
