/*
 * Pins the edge cases of the string helpers: oversized counts, empty arguments, repeated matches
 * and control characters at the ends.
 */
#include "dos/text_utils.h"

#include <gtest/gtest.h>

namespace dos {
namespace {

TEST(TextUtils, LeftAndRightCutFromTheirEnd) {
  struct Case {
    const char* text;
    size_t n;
    const char* left;
    const char* right;
  };
  // A count above the length is cut to it: 10 on six characters gives all six.
  const Case cases[] = {
      {"ABCDEF", 3, "ABC", "DEF"},
      {"ABCDEF", 10, "ABCDEF", "ABCDEF"},
      {"ABCDEF", 6, "ABCDEF", "ABCDEF"},
      {"ABCDEF", 0, "", ""},
      {"", 2, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeftText(c.text, c.n), c.left) << c.text << " " << c.n;
    EXPECT_EQ(RightText(c.text, c.n), c.right) << c.text << " " << c.n;
  }
}

TEST(TextUtils, DeleteTextRemovesOnlyTheFirstOccurrence) {
  EXPECT_EQ(DeleteText("Key=value", "Key="), "value");
  EXPECT_EQ(DeleteText("abab", "ab"), "ab");
  EXPECT_EQ(DeleteText("abc", "x"), "abc");
  EXPECT_EQ(DeleteText("abc", ""), "abc");
}

TEST(TextUtils, BoolToText) {
  // Starts non-empty to show that the old content is replaced, not appended to.
  std::string text = "junk";
  BoolToText(true, &text);
  EXPECT_EQ(text, "TRUE");
  BoolToText(false, &text);
  EXPECT_EQ(text, "FALSE");
}

TEST(TrimBlanks, RemovesBlanksAndControlCharactersAtBothEnds) {
  // Ctrl-Z goes too, while the blank inside "a b" stays.
  EXPECT_EQ(TrimBlanks("\t [TAMLET] \r\x1a"), "[TAMLET]");
  EXPECT_EQ(TrimBlanks("a b"), "a b");
  EXPECT_EQ(TrimBlanks(" \x01 "), "");
}

}  // namespace
}  // namespace dos
