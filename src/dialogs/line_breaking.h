// Breaking message texts into the lines of a message box.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "dialogs/long_text.h"

namespace dialogs {

inline constexpr size_t kMessageLineWidth = 63;

struct WrappedLine {
  std::string line;  // up to the break, blanks before it dropped
  std::string rest;  // from the first non-blank after the break
};
// Word wrap of a text longer than `margin`: the break falls after the last
// word that ends within the margin, or hard at the margin when no blank
// precedes the crossing word.
WrappedLine WordWrap(const std::string& text, size_t margin);

struct MessageLines {
  std::vector<std::string> lines;
  int width = 0;         // interior columns of the box
  bool tooMany = false;  // the long text needed more than 17 lines
};

// OkBox and TwoButtonBox: at most 252 characters in at most 4 lines; width
// the longest line + 4, at least 34.
MessageLines BreakShortText(const std::string& text);
// LongMessageBox: carriage returns end lines, line feeds are skipped, lines
// trimmed of codes up to 32; width the longest line + 4, at least 38 and at
// least the title's length + 8.
MessageLines BreakLongText(const LongText& text, const std::string& title);

}  // namespace dialogs
