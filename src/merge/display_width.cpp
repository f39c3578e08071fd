#include "merge/display_width.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace merge {

namespace {

// Below U+0300 no two characters join into one cluster but CR LF, which
// ASCII text counts as two anyway (see Next); their widths come from a table.
constexpr utf8proc_int32_t kFirstJoining = 0x300;

std::array<uint8_t, kFirstJoining> MakeLowWidths() {
  std::array<uint8_t, kFirstJoining> w{};
  for (utf8proc_int32_t c = 0; c < kFirstJoining; ++c) {
    w[static_cast<size_t>(c)] = c < 0x80 ? 1 : static_cast<uint8_t>(std::max(0, utf8proc_charwidth(c)));
  }
  return w;
}

// Filled before main, so that no call pays for a guard.
const std::array<uint8_t, kFirstJoining> kLowWidths = MakeLowWidths();

// The number of ASCII bytes at the start of [p, p + n), eight at a time.
size_t AsciiPrefix(const char* p, size_t n) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, p + i, 8);
    if (const uint64_t high = word & 0x8080808080808080ull; high != 0) {
      return i + static_cast<size_t>(__builtin_ctzll(high)) / 8;  // the lowest address is the lowest byte
    }
  }
  while (i < n && static_cast<unsigned char>(p[i]) < 0x80) ++i;
  return i;
}

// Of the ASCII bytes at text[i], those that are clusters of one column
// each: all but the last when something follows it, which may join it (a
// combining mark).
size_t AsciiColumns(std::string_view text, size_t i) {
  const size_t run = AsciiPrefix(text.data() + i, text.size() - i);
  return run > 0 && i + run < text.size() ? run - 1 : run;
}

// The character at text[i]: its code point (-1 for a byte that is not
// UTF-8) and its length in bytes.
utf8proc_int32_t Decode(std::string_view text, size_t i, size_t* length) {
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + i);
  *length = 1;
  if (*p < 0x80) return *p;
  utf8proc_int32_t codePoint = -1;
  const utf8proc_ssize_t n = utf8proc_iterate(p, static_cast<utf8proc_ssize_t>(text.size() - i), &codePoint);
  if (n <= 0) return -1;
  *length = static_cast<size_t>(n);
  return codePoint;
}

size_t Width(utf8proc_int32_t codePoint, const uint8_t* lowWidths) {
  if (codePoint < 0) return 1;  // a byte that is not UTF-8
  if (codePoint < kFirstJoining) return lowWidths[codePoint];  // ASCII: 1, its controls too
  const int width = utf8proc_charwidth(codePoint);
  return width > 0 ? static_cast<size_t>(width) : 0;
}

// The cluster that starts at text[i], by the rules: a character joins it
// until they break it off; a byte that is not UTF-8 stands alone. Two
// characters below U+0300 never join (CR LF would be the one pair), so
// ASCII text measures as its bytes, the way the fast paths count it.
void ClusterSlowly(std::string_view text, size_t i, const uint8_t* lowWidths, size_t* bytes, size_t* columns) {
  const size_t begin = i;
  size_t length;
  utf8proc_int32_t prev = Decode(text, i, &length);
  size_t width = Width(prev, lowWidths);
  i += length;
  if (prev >= 0) {
    utf8proc_int32_t state = 0;
    while (i < text.size()) {
      const utf8proc_int32_t next = Decode(text, i, &length);
      if (next < 0 || (prev < kFirstJoining && next < kFirstJoining) ||
          utf8proc_grapheme_break_stateful(prev, next, &state)) {
        break;
      }
      width += Width(next, lowWidths);
      prev = next;
      i += length;
    }
  }
  *bytes = i - begin;
  *columns = width;
}

// The cluster at text[i]. The usual case inline: a character below U+0300
// that the next byte cannot join (a lead byte from 0xCC on starts U+0300
// and beyond).
inline void ClusterAt(std::string_view text, size_t i, const uint8_t* lowWidths, size_t* bytes, size_t* columns) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data() + i);
  const size_t left = text.size() - i;
  size_t length = 0;
  unsigned low = 0;
  if (p[0] < 0x80) {
    length = 1;
    low = p[0];
  } else if (p[0] >= 0xC2 && p[0] < 0xCC && left >= 2 && (p[1] & 0xC0) == 0x80) {
    length = 2;
    low = ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
  }
  if (length != 0 && (left == length || p[length] < 0xCC)) {
    *bytes = length;
    *columns = lowWidths[low];
    return;
  }
  ClusterSlowly(text, i, lowWidths, bytes, columns);
}

}  // namespace

std::string_view CutInsideText(std::string_view text, size_t maxBytes) {
  size_t end = maxBytes;
  // Back over continuation bytes to the start of the character that the cut
  // would split; a run longer than a character is not one and is cut where it is.
  for (size_t back = 0; back < 3 && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++back) --end;
  if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) end = maxBytes;
  return text.substr(0, end);
}

size_t DisplayColumns(std::string_view text) {
  const uint8_t* widths = kLowWidths.data();
  size_t total = 0;
  for (size_t i = 0, bytes, columns; i < text.size(); i += bytes) {
    const size_t ascii = AsciiColumns(text, i);
    total += ascii;
    if ((i += ascii) == text.size()) break;
    ClusterAt(text, i, widths, &bytes, &columns);
    total += columns;
  }
  return total;
}

namespace {

constexpr uint64_t kHigh = 0x8080808080808080ull;
constexpr uint64_t kOnes = 0x0101010101010101ull;

// Of eight bytes, the starts of their characters (a high bit a byte) when
// they are whole characters that are a column each and no cluster of more
// than one: ASCII and two-byte letters from U+00C0 to U+02FF (lead bytes
// C3 to CB; C2 holds zero-width controls), their second byte in the same
// eight, the byte after them not one that could join the last (below CC).
// Zero for anything else.
uint64_t LowLetterStarts(uint64_t word, unsigned char after) {
  if (after >= 0xCC) return 0;
  const uint64_t high = word & kHigh;
  if (high == 0) return kHigh;
  const uint64_t sixth = (word << 1) & kHigh;
  const uint64_t lead = high & sixth;
  const uint64_t continuation = high & ~sixth;
  const uint64_t low6 = word & (kOnes * 0x3F);
  const uint64_t from3 = (low6 + kOnes * (0x80 - 0x03)) & kHigh;
  const uint64_t from12 = (low6 + kOnes * (0x80 - 0x0C)) & kHigh;
  const bool letters = (lead & ~(from3 & ~from12)) == 0 && (lead << 8) == continuation && (lead >> 56) == 0;
  return letters ? kHigh & ~continuation : 0;
}

}  // namespace

// Eight bytes at a time while they are letters of a column each, other
// text one cluster at a time.
std::string_view LeadingColumns(std::string_view text, size_t columns, size_t* used) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t i = 0;
  size_t total = 0;
  while (i < n) {
    if (i + 8 <= n) {
      uint64_t word;
      std::memcpy(&word, p + i, 8);
      if (uint64_t starts = LowLetterStarts(word, i + 8 < n ? p[i + 8] : 0)) {
        const auto count = static_cast<size_t>(((starts >> 7) * kOnes) >> 56);  // a bit a byte, without popcnt
        if (total + count <= columns) {
          total += count;
          i += 8;
          continue;
        }
        const size_t k = columns - total;
        if (starts == kHigh) {
          i += k;  // ASCII
        } else {
          for (size_t left = k; left > 0; --left) starts &= starts - 1;
          i += static_cast<size_t>(__builtin_ctzll(starts)) / 8;
        }
        total = columns;
        break;
      }
    }
    size_t length;
    size_t width;
    ClusterAt(text, i, kLowWidths.data(), &length, &width);
    if (total + width > columns) break;
    total += width;
    i += length;
  }
  *used = total;
  return text.substr(0, i);
}

namespace {

// From the end: ASCII and two-byte characters below U+0300, each a
// cluster of its own, taken while they fit. False, with nothing decided,
// when anything else comes first: a character that could join another, or
// bytes that are not UTF-8.
bool TrailingLowColumns(std::string_view text, size_t columns, const uint8_t* widths, size_t* used, size_t* start) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  size_t i = text.size();
  size_t total = 0;
  while (i > 0) {
    if (i >= 8) {  // eight bytes at a time while they are letters of a column each
      uint64_t word;
      std::memcpy(&word, p + i - 8, 8);
      if (uint64_t starts = LowLetterStarts(word, i < text.size() ? p[i] : 0)) {
        const auto count = static_cast<size_t>(((starts >> 7) * kOnes) >> 56);
        if (total + count <= columns) {
          total += count;
          i -= 8;
          continue;
        }
        if (total < columns) {  // the last columns - total of them
          for (size_t left = count - (columns - total); left > 0; --left) starts &= starts - 1;
          i -= 8 - static_cast<size_t>(__builtin_ctzll(starts)) / 8;
          total = columns;
        }
        break;
      }
    }
    size_t length = 1;
    size_t width = 1;
    const unsigned c = p[i - 1];
    if (c >= 0x80) {
      if (c >= 0xC0 || i < 2 || p[i - 2] < 0xC2 || p[i - 2] >= 0xCC) return false;
      length = 2;
      width = widths[((p[i - 2] & 0x1Fu) << 6) | (c & 0x3Fu)];
    }
    if (total + width > columns) break;
    total += width;
    i -= length;
  }
  // The character before the kept ones must be one of them too: a byte
  // that is not ASCII there may be part of something else.
  if (i > 0 && p[i - 1] >= 0x80 && (p[i - 1] >= 0xC0 || i < 2 || p[i - 2] < 0xC2 || p[i - 2] >= 0xCC)) return false;
  *used = total;
  *start = i;
  return true;
}

}  // namespace

std::string_view TrailingColumns(std::string_view text, size_t columns, size_t* used) {
  const uint8_t* widths = kLowWidths.data();
  if (size_t start; TrailingLowColumns(text, columns, widths, used, &start)) return text.substr(start);
  size_t total = DisplayColumns(text);
  size_t i = 0;
  for (size_t bytes, width; total > columns && i < text.size(); i += bytes) {
    const size_t skipped = std::min(AsciiColumns(text, i), total - columns);
    total -= skipped;
    i += skipped;
    if (total <= columns || i == text.size()) break;
    ClusterAt(text, i, widths, &bytes, &width);
    total -= width;
  }
  *used = total;
  return text.substr(i);
}

}  // namespace merge
