// UTF-8 text measured in display columns, the way terminals count them: East
// Asian wide and fullwidth characters 2, combining marks and zero-width
// characters 0, others 1; a grapheme cluster is as wide as its characters
// together. A byte that is not part of a UTF-8 character is a cluster of its
// own, one column wide.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace merge {

// Whether every byte is below 0x80: such text is one column a byte. Eight
// bytes at a time, the last eight overlapping the ones before.
inline bool IsAscii(std::string_view text) {
  const char* p = text.data();
  const size_t n = text.size();
  constexpr uint64_t kHigh = 0x8080808080808080ull;
  if (n < 8) {
    unsigned high = 0;
    for (size_t i = 0; i < n; ++i) high |= static_cast<unsigned char>(p[i]);
    return (high & 0x80) == 0;
  }
  uint64_t word;
  for (size_t i = 0; i + 8 <= n; i += 8) {
    std::memcpy(&word, p + i, 8);
    if ((word & kHigh) != 0) return false;
  }
  std::memcpy(&word, p + n - 8, 8);
  return (word & kHigh) == 0;
}

std::string_view CutInsideText(std::string_view text, size_t maxBytes);

// At most maxBytes of the text, never ending inside a UTF-8 character.
inline std::string_view CutAtCharacter(std::string_view text, size_t maxBytes) {
  return text.size() <= maxBytes ? text : CutInsideText(text, maxBytes);
}

size_t DisplayColumns(std::string_view text);

// The longest run of whole clusters at the start (Leading) or at the end
// (Trailing) of the text that is at most `columns` wide; *used is its width.
std::string_view LeadingColumns(std::string_view text, size_t columns, size_t* used);
std::string_view TrailingColumns(std::string_view text, size_t columns, size_t* used);

}  // namespace merge
