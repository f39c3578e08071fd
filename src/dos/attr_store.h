// Inside the layer: where the hidden, system and archive bits of a host file live.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "dos/errors.h"

namespace dos {

// The whole DOS attribute byte of a host entry: directory from its type,
// read-only from the owner write bit, hidden/system/archive from the store.
uint8_t AttributesOf(const std::string& hostPath, const struct stat& st);
// The same for the entry `name` of the directory `hostDir`, which the caller
// holds open as `dirFd`: the entry is looked up in that directory alone,
// not along the whole path again (a search reads thousands of them).
uint8_t AttributesAt(int dirFd, const std::string& hostDir, const std::string& name, const struct stat& st);

// The hidden, system and archive bits of the entry `name` of `hostDir`
// (open as `dirFd`), a regular file or a directory as `isDir` says, found
// without a stat of it: false when the read failed for another reason than
// the attribute's absence (the entry may be gone), which a stat then tells. Only while
// KeepsDosBits() is false, as bits kept per inode need the stat's inode.
bool DosBitsAt(int dirFd, const std::string& hostDir, const std::string& name, bool isDir, uint8_t* bits);
bool KeepsDosBits();

// Keeps the hidden, system and archive bits of `attr` (the whole byte the
// entry is to have): in the extended attribute user.DOSATTRIB ("0x20"), or,
// where the file system has no user extended attributes, per inode for the
// life of the process.
[[nodiscard]] ErrorCode StoreDosBits(const std::string& hostPath, const struct stat& st, uint8_t attr);

// StoreDosBits only when `attr` differs from `current` (the entry's byte as
// AttributesOf answered it) in a bit that is kept: writing every file, or
// every line of a log, then costs no attribute write and no change of ctime.
[[nodiscard]] ErrorCode UpdateDosBits(const std::string& hostPath, const struct stat& st, uint8_t current, uint8_t attr);

// Drops what the process keeps for an inode that is going away, so that a
// new file on a reused inode starts clean.
void ForgetDosBits(const struct stat& st);

}  // namespace dos
