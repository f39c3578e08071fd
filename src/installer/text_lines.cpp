#include "installer/text_lines.h"

namespace installer {

namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

// Length of the first line cut off `rest` (longer than width): break at the
// end of the word that reaches the margin if it ends there, else before it;
// a single word wider than the line is cut hard.
size_t LineLength(std::string_view rest, size_t width) {
  size_t pos = width;  // 1-based position of the character at the margin
  while (pos < rest.size() && rest[pos - 1] != ' ') ++pos;
  while (pos > 0 && rest[pos - 1] == ' ') --pos;
  if (pos <= width) return pos;
  while (pos > 0 && rest[pos - 1] != ' ') --pos;  // to the blank before the word
  while (pos > 0 && rest[pos - 1] == ' ') --pos;
  return pos == 0 ? width : pos;
}

}  // namespace

std::string TrimBlanks(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && IsBlankOrControl(text[first])) ++first;
  while (last > first && IsBlankOrControl(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

std::vector<std::string> WrapTextLines(std::string_view text, size_t width, size_t maxLines) {
  std::vector<std::string> lines;
  std::string_view rest = text;
  while (!rest.empty() && lines.size() < maxLines) {
    size_t length = rest.size() <= width ? rest.size() : LineLength(rest, width);
    lines.push_back(TrimBlanks(rest.substr(0, length)));
    rest.remove_prefix(length);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  return lines;
}

}  // namespace installer
