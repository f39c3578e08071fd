/*
 * Checks how message text is cut into lines and how wide its box becomes. WordWrap splits off one
 * line at a margin and returns the rest; BreakShortText and BreakLongText return the complete
 * lines with a width. The short form is tested up to four lines of 63 characters, the long form up
 * to 17 lines with carriage returns and a flag for text that needs more. Most tests are tables or
 * texts built with Rep so that a break falls exactly on, before or after a limit.
 */
#include "dialogs/line_breaking.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

// Parentheses are needed: with braces the string would be built from a list of characters.
std::string Rep(char c, size_t n) { return std::string(n, c); }

LongText Long(const std::string& s) {
  LongText t;
  LongTextAppend(t, s);
  return t;
}

// The field rest is what the next line would start from, so the blanks at the break belong to
// neither part.
struct WrapCase {
  const char* what;
  std::string text;
  std::string line, rest;
};

// In the crossing case 60 letters and 3 blanks fill all 63 columns and the next word starts at 64:
// the line loses its blanks and the word moves on whole. In the last case a break at the blanks
// would leave nothing, so 2 blanks and 61 letters stay, and 70 - 61 = 9 go on.
TEST(WordWrap, BreaksAtTheLastWordThatFitsOrHardAtTheMargin) {
  const WrapCase cases[] = {
      {"no blank: hard after 63", Rep('a', 64), Rep('a', 63), "a"},
      {"blank at the margin", Rep('a', 62) + "  " + Rep('b', 10), Rep('a', 62), Rep('b', 10)},
      {"word ends on the margin", Rep('a', 63) + " bb", Rep('a', 63), "bb"},
      {"word crosses the margin", Rep('a', 60) + "   " + Rep('b', 10), Rep('a', 60), Rep('b', 10)},
      {"two words before the crossing one", "aa bb " + Rep('c', 70), "aa bb", Rep('c', 70)},
      // Only blanks before the crossing word: the break falls hard at the
      // margin rather than giving an empty line.
      {"blanks then one long word", "  " + Rep('c', 70), "  " + Rep('c', 61), Rep('c', 9)},
  };
  for (const WrapCase& c : cases) {
    const WrappedLine w = WordWrap(c.text, 63);
    EXPECT_EQ(w.line, c.line) << c.what;
    EXPECT_EQ(w.rest, c.rest) << c.what;
  }
}

TEST(BreakShortText, KeepsFourLinesOf252CharactersAndAMinimumWidth) {
  EXPECT_EQ(BreakShortText(Rep('x', 63)).lines, std::vector<std::string>{Rep('x', 63)});
  // The box is four columns wider than the longest line: 63 + 4 = 67.
  EXPECT_EQ(BreakShortText(Rep('x', 63)).width, 67);

  const MessageLines hard = BreakShortText(Rep('x', 300));
  ASSERT_EQ(hard.lines.size(), 4u);
  EXPECT_EQ(hard.lines[3], Rep('x', 252 - 3 * 63));  // the rest beyond 252 is gone

  std::string words;
  for (int i = 0; i < 40; ++i) words += "word ";
  const MessageLines many = BreakShortText(words);  // 200 characters of words
  ASSERT_EQ(many.lines.size(), 4u);
  // Twelve words of five characters are 60, or 59 without the last blank. The thirteenth would
  // take columns 61 to 64, past the margin at 63.
  EXPECT_EQ(many.lines[0].size(), 59u);  // twelve words; the thirteenth crosses the margin

  const MessageLines tiny = BreakShortText("Hi");
  EXPECT_EQ(tiny.lines, std::vector<std::string>{"Hi"});
  // The text alone would need only 2 + 4 = 6 columns, so this is the minimum.
  EXPECT_EQ(tiny.width, 34);
  EXPECT_EQ(BreakShortText("").lines, std::vector<std::string>{""});
}

struct LongCase {
  const char* what;
  std::string text;
  std::vector<std::string> lines;
};

// A CR opens a new line only if something follows it. In "A\r\n" the LF follows, so a second line
// begins, and stays empty because the LF itself is dropped.
TEST(BreakLongText, CarriageReturnsLineFeedsAndTheTerminator) {
  const LongCase cases[] = {
      {"empty", "", {""}},
      {"CR ends a line", "A\rB", {"A", "B"}},
      {"LF is ignored", "A\r\nB", {"A", "B"}},
      {"CR before the end makes no empty line", "A\r", {"A"}},
      {"CR LF at the end leaves an empty line", "A\r\n", {"A", ""}},
      {"two CRs make an empty line", "A\r\rB", {"A", "", "B"}},
      {"lines trimmed of blanks and controls", "  A \t\r\x01 B ", {"A", "B"}},
      {"64 characters break hard", Rep('a', 64), {Rep('a', 63), "a"}},
      {"blanks after a break go with the next line", Rep('a', 60) + "    bb\rC",
       {Rep('a', 60), "bb", "C"}},
  };
  for (const LongCase& c : cases) {
    const MessageLines m = BreakLongText(Long(c.text), "");
    EXPECT_FALSE(m.tooMany) << c.what;
    EXPECT_EQ(m.lines, c.lines) << c.what;
  }
}

TEST(BreakLongText, WidthFromTheLongestLineAndTheTitle) {
  // The width is the largest of the minimum 38, the longest line plus 4 and the title plus 8, but
  // at most 78. Below, a title of 40 gives 48, a line of 50 gives 54, and a title of 100 would
  // give 108 and is cut to 78.
  EXPECT_EQ(BreakLongText(Long(""), "").width, 38);
  EXPECT_EQ(BreakLongText(Long("Word"), Rep('t', 40)).width, 48);
  EXPECT_EQ(BreakLongText(Long(Rep('a', 50) + "\r"), " Warning! ").width, 54);
  EXPECT_EQ(BreakLongText(Long("x"), Rep('t', 100)).width, 78);  // still on the screen
}

TEST(BreakLongText, SeventeenLinesFitAnEighteenthIsTooMany) {
  std::string seventeen;
  // The CR goes between the lines and not after the last, so the cases below can add their own
  // endings.
  for (int i = 0; i < 17; ++i) seventeen += (i > 0 ? "\r" : "") + std::string("line");
  EXPECT_EQ(BreakLongText(Long(seventeen), "").lines.size(), 17u);
  EXPECT_FALSE(BreakLongText(Long(seventeen + "\r"), "").tooMany);
  EXPECT_TRUE(BreakLongText(Long(seventeen + "\rmore"), "").tooMany);
  EXPECT_TRUE(BreakLongText(Long(seventeen + "\r\r"), "").tooMany);     // a CR opening an 18th
  EXPECT_TRUE(BreakLongText(Long(seventeen + "\r\n"), "").tooMany);     // the empty 18th line
  // The long word does not fit after "line" and needs an 18th line.
  EXPECT_TRUE(BreakLongText(Long(seventeen + " " + Rep('w', 70)), "").tooMany);  // wraps at the end
}

// Sixteen lines are used, so the seventeenth takes the 60 a's and the two other words have no line
// left. Here the wrapped text ends in a CR and tooMany stays false, unlike the wrap at the very
// end of the text in the test above.
TEST(BreakLongText, AWrappedLineAtTheLimitDropsWhatDoesNotFit) {
  std::string text;
  for (int i = 0; i < 16; ++i) text += "line\r";
  text += Rep('a', 60) + " " + Rep('b', 60) + " " + Rep('c', 10) + "\r";
  const MessageLines m = BreakLongText(Long(text), "");
  EXPECT_FALSE(m.tooMany);
  ASSERT_EQ(m.lines.size(), 17u);
  EXPECT_EQ(m.lines[16], Rep('a', 60));
}

}  // namespace
}  // namespace dialogs
