// The caller-owned text of a long message box: at most 1536 characters,
// null-terminated. A carriage return ends a line, a line feed is ignored.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace dialogs {

inline constexpr uint16_t kLongTextMax = 1536;

struct LongText {
  std::array<char, kLongTextMax + 1> buffer{};  // starts empty
  uint16_t Length() const;  // up to the first null
};

// N copies of `ch` (N above 1536 is 1536; 0 gives the empty text).
void LongTextFill(LongText& text, uint16_t count, char ch);
// Appends, cutting the result at 1536 characters.
void LongTextAppend(LongText& text, const std::string& s);
// The first 255 characters.
std::string LongTextToString(const LongText& text);
// Copies `count` characters from `pos` (0-based) into `dest`; answers the
// count copied (unchanged when `pos` lies beyond the end).
uint16_t LongTextCopy(const LongText& source, uint16_t pos, uint16_t count, LongText& dest);
// Removes `count` characters at `pos`; nothing when `pos` is at or past the end.
void LongTextDelete(LongText& text, uint16_t pos, uint16_t count);

}  // namespace dialogs
