// Operations on directory entries by DOS name: stamps, sizes, erase, rename,
// make directory. Every operation answers a DOS error number (0 = success).
#pragma once
#include <cstdint>
#include <string>

#include "dos/errors.h"

namespace dos {

[[nodiscard]] ErrorCode GetStamp(const std::string& dosName, uint32_t* stamp);  // DOS packed date << 16 | time
[[nodiscard]] ErrorCode SetStamp(const std::string& dosName, uint32_t stamp);
[[nodiscard]] ErrorCode FileSize(const std::string& dosName, uint64_t* size);
// A read-only file is refused (5) unless the rule says otherwise: then its
// name goes and nothing else changes, so a file that keeps another name (the
// target of a symbolic link, another hard link) keeps its attributes.
enum class EraseRule { kRefuseReadOnly, kEvenReadOnly };
[[nodiscard]] ErrorCode Erase(const std::string& dosName, EraseRule rule = EraseRule::kRefuseReadOnly);
// Replaces `to` when it exists (5 when that is read-only or a directory);
// kNotSameDevice between drives. A new spelling of the same file renames it.
[[nodiscard]] ErrorCode Rename(const std::string& from, const std::string& to);
[[nodiscard]] ErrorCode MakeDirectory(const std::string& dosName);

}  // namespace dos
