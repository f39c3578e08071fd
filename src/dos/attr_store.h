// Inside the layer: where the hidden, system and archive bits of a host file live.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace dos {

// The whole DOS attribute byte of a host entry: directory from its type,
// read-only from the owner write bit, hidden/system/archive from the store.
uint8_t AttributesOf(const std::string& hostPath, const struct stat& st);

// Keeps the hidden, system and archive bits of `attr` (the whole byte the
// entry is to have): in the extended attribute user.DOSATTRIB ("0x20"), or,
// where the file system has no user extended attributes, per inode for the
// life of the process.
int StoreDosBits(const std::string& hostPath, const struct stat& st, uint8_t attr);

// Drops what the process keeps for an inode that is going away, so that a
// new file on a reused inode starts clean.
void ForgetDosBits(const struct stat& st);

// Tests turn the extended attributes off to exercise the per-inode store.
void UseXattrs(bool on);

}  // namespace dos
