#include "installer/text_lines.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

using Lines = std::vector<std::string>;

struct WrapCase {
  const char* text;
  size_t width, maxLines;
  Lines expected;
};

TEST(WrapTextLines, BreaksAtWordsWithinTheWidth) {
  const WrapCase cases[] = {
      {"Type the drive and path where the program files are to be copied FROM.", 19, 6,
       {"Type the drive and", "path where the", "program files are", "to be copied FROM."}},
      // A word that ends exactly at the margin stays on the line.
      {"abcde fghij klmno", 11, 6, {"abcde fghij", "klmno"}},
      // A word longer than the width is cut hard.
      {"abcdefghijklmnopqrstuvwxyz end", 10, 6, {"abcdefghij", "klmnopqrst", "uvwxyz end"}},
      // Text beyond the last line is dropped.
      {"one two three four five six seven", 5, 3, {"one", "two", "three"}},
      // Several blanks between words disappear at the break.
      {"alpha     beta", 7, 6, {"alpha", "beta"}},
      {"", 19, 6, {}},
      {"  short  ", 19, 6, {"short"}},
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(WrapTextLines(c.text, c.width, c.maxLines), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace installer
