/*
 * Pins the limits of LongText: filling and appending stop at 1536 characters, conversion to a
 * string at 255, and copying and deleting accept positions and counts past the end. The copy and
 * delete tests are tables, and each row starts from a fresh text so that no row depends on
 * another.
 */
#include "dialogs/long_text.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

std::string Text(const LongText& t) { return std::string(t.buffer.data(), t.Length()); }

LongText Of(const std::string& s) {
  LongText t;
  LongTextAppend(t, s);
  return t;
}

TEST(LongText, FillAndAppendStopAt1536) {
  LongText t;
  LongTextFill(t, 3, 'x');
  EXPECT_EQ(Text(t), "xxx");
  LongTextFill(t, 0, ' ');
  EXPECT_EQ(Text(t), "");
  LongTextFill(t, 2000, 'y');
  EXPECT_EQ(t.Length(), 1536);
  LongTextAppend(t, "more");
  EXPECT_EQ(t.Length(), 1536);
  EXPECT_EQ(t.buffer[1536], '\0');

  LongTextFill(t, 1534, 'a');
  LongTextAppend(t, "bcd");
  // 1534 characters leave room for two, so b and c fit and d is dropped.
  EXPECT_EQ(Text(t).substr(1532), "aabc");
}

TEST(LongText, ToStringKeeps255) {
  EXPECT_EQ(LongTextToString(Of("short")), "short");
  EXPECT_EQ(LongTextToString(Of(std::string(600, 'z'))), std::string(255, 'z'));
}

struct CopyCase {
  uint16_t pos, count;
  std::string copied;
  uint16_t answer;
};

TEST(LongText, CopyAtAndBeyondTheEnd) {
  const CopyCase cases[] = {
      {0, 3, "abc", 3},  {2, 2, "cd", 2},     {4, 10, "ef", 2},    {6, 1, "", 0},
      {7, 4, "", 4},      // beyond the end: count unchanged
      {1, 65535, "bcdef", 5},  // pos + count overflows 16 bits
  };
  const LongText source = Of("abcdef");
  for (const CopyCase& c : cases) {
    // The old content must go even when nothing is copied, as in the row {6, 1}.
    LongText dest = Of("junk");
    EXPECT_EQ(LongTextCopy(source, c.pos, c.count, dest), c.answer) << c.pos << "," << c.count;
    EXPECT_EQ(Text(dest), c.copied) << c.pos << "," << c.count;
  }
}

struct DeleteCase {
  uint16_t pos, count;
  std::string left;
};

TEST(LongText, DeleteInsideAtAndPastTheEnd) {
  const DeleteCase cases[] = {
      {1, 2, "adef"}, {0, 6, ""}, {3, 100, "abc"}, {6, 1, "abcdef"}, {9, 1, "abcdef"},
      {2, 0, "abcdef"}, {5, 65535, "abcde"},
  };
  // In the last row 5 + 65535 wraps to 4 in 16 bits, yet just the f may go.
  for (const DeleteCase& c : cases) {
    LongText t = Of("abcdef");
    LongTextDelete(t, c.pos, c.count);
    EXPECT_EQ(Text(t), c.left) << c.pos << "," << c.count;
  }
}

}  // namespace
}  // namespace dialogs
