/*
 * Runs one table of texts through ReadNumber16 and checks both the returned success flag and the
 * 16-bit value, which a refused text must leave untouched.
 */
#include "merge/number_text.h"

#include <gtest/gtest.h>

namespace merge {
namespace {

TEST(NumberText, ReadsDecimalAndHexForms) {
  struct Case {
    const char* text;
    bool ok;
    uint16_t value;
  };
  const Case cases[] = {
      {"10", true, 10},      {"$A", true, 10},      {"0XA", true, 10},  {"AH", true, 10},
      {"0", true, 0},        {"+7", true, 7},       {"-1", true, 65535}, {"32767", true, 32767},
      {"-32768", true, 32768}, {"$FFFF", true, 65535}, {"-$A", true, 65526}, {"0010", true, 10},
      {"32768", true, 32768}, {"65535", true, 65535}, {"65536", false, 0}, {"-32769", false, 0},
      {"$10000", false, 0},  {"TEN", false, 0},  {"", false, 0},
      {"$", false, 0},       {"0X", false, 0},      {"H", false, 0},    {"-", false, 0},
      {"1 2", false, 0},     {" 10", false, 0},     {"0XAH", false, 0}, {"12.5", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    // No accepted case yields 3, so finding 3 afterwards shows that a refused text wrote nothing.
    // An accepted negative wraps modulo 65536: -$A is 65536 - 10 = 65526.
    uint16_t value = 3;
    EXPECT_EQ(ReadNumber16(c.text, &value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : 3) << c.text;
  }
}

}  // namespace
}  // namespace merge
