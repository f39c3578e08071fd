// FindEither, FindNeither and Holds against plain loops: every length up to
// a few vector blocks, the byte sought at every place, unaligned starts.
#include "dos/byte_scan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

TEST(ByteScan, FindsTheFirstByteSoughtAtEveryPlace) {
  const std::string base(300, 'x');
  for (size_t start = 0; start < 3; ++start) {
    for (size_t length = 0; length + start <= 260; ++length) {
      for (size_t hit = 0; hit <= length; ++hit) {  // hit == length: none
        std::string s = base;
        if (hit < length) s[start + hit] = hit % 2 ? '*' : '#';
        if (hit + 5 < length) s[start + hit + 5] = '*';  // a later one must not win
        const char* p = s.data() + start;
        ASSERT_EQ(dos::FindEither(p, p + length, '*', '#') - p, static_cast<ptrdiff_t>(hit))
            << "start " << start << " length " << length;
      }
    }
  }
  // FindNeither: the end of a run of either byte.
  for (size_t length = 0; length <= 70; ++length) {
    for (size_t other = 0; other <= length; ++other) {
      std::string s(length, '*');
      for (size_t i = 0; i < other; i += 3) s[i] = '#';
      if (other < length) s[other] = 'x';
      ASSERT_EQ(dos::FindNeither(s.data(), s.data() + length, '*', '#') - s.data(),
                static_cast<ptrdiff_t>(other))
          << "length " << length;
    }
  }
  const std::string bytes = "ab\x80\xFF";
  EXPECT_EQ(dos::FindEither(bytes.data(), bytes.data() + 4, '\xFF', '\x80'), bytes.data() + 2);
}

// Each text in a block of its own exact size, so that a read past either
// end is caught (address sanitizer).
TEST(ByteScan, HoldsFindsTheByteAtEveryPlaceWithoutReadingPast) {
  for (size_t length = 0; length <= 70; ++length) {
    for (size_t at = 0; at <= length; ++at) {  // at == length: none
      const auto block = std::make_unique<char[]>(length);
      std::memset(block.get(), 'x', length);
      if (at < length) block[at] = '@';
      const std::string_view text(block.get(), length);
      ASSERT_EQ(dos::Holds(text, '@'), at < length) << "length " << length << " at " << at;
      ASSERT_EQ(dos::BytePair('@', 'x').Holds(text), length > 0) << "length " << length;
    }
  }
  EXPECT_TRUE(dos::Holds("abcd\xC0" "efgh", '\xC0'));  // a byte above 127 in a word
  EXPECT_FALSE(dos::Holds("\x80\x80\x80\x80\x80", '\x00'));
}

}  // namespace
