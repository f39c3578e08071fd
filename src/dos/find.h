// Find first / find next over a directory, with DOS wildcard and attribute rules.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dos/errors.h"

namespace dos {

struct SearchRec {
  uint8_t attr = 0;
  uint32_t stamp = 0;
  uint64_t size = 0;
  std::string name;  // 8.3 DOS name (or hashed short name), upper case
};

// DOS wildcard match of one 8.3 name against a pattern ("*.*", "*.TML", "A?C").
bool MatchesPattern(const std::string& pattern, const std::string& name);

// What the records of a search hold.
enum class SearchDetail : uint8_t {
  kFull,   // every field
  kNames,  // the name and the directory, hidden, system and archive bits;
           // stamp, size and read-only may be 0. Spares a stat of each entry
           // whose type the directory read told.
};

class DirSearch {
 public:
  // pattern: a DOS path whose last component may hold '*' and '?'.
  // attrMask: hidden, system and directory entries are included only when asked.
  // Answers kNoMoreFiles when nothing matches, kPathNotFound when the
  // directory is missing and kAccessDenied when it cannot be read. "." and
  // ".." come first outside a drive root.
  [[nodiscard]] ErrorCode FindFirst(const std::string& pattern, uint8_t attrMask, SearchRec* rec,
                                    SearchDetail detail = SearchDetail::kFull);
  [[nodiscard]] ErrorCode FindNext(SearchRec* rec);  // kNoMoreFiles at the end

 private:
  std::vector<SearchRec> entries_;
  size_t next_ = 0;
};

}  // namespace dos
