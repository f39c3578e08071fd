#include "installer/text_lines.h"

#include <utility>

#include "dialogs/line_breaking.h"

namespace installer {

namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

std::string TrimBlanks(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && IsBlankOrControl(text[first])) ++first;
  while (last > first && IsBlankOrControl(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

// The message boxes' word wrap, one line at a time.
std::vector<std::string> WrapTextLines(std::string_view text, size_t width, size_t maxLines) {
  std::vector<std::string> lines;
  std::string rest(text);
  while (!rest.empty() && lines.size() < maxLines) {
    dialogs::WrappedLine cut = dialogs::WordWrap(rest, width);
    lines.push_back(TrimBlanks(cut.line));
    rest = std::move(cut.rest);
  }
  return lines;
}

}  // namespace installer
