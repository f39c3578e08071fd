#include "installer/text_lines.h"

#include <utility>

#include "dialogs/line_breaking.h"
#include "dos/text_utils.h"

namespace installer {

// The message boxes' word wrap, one line at a time.
std::vector<std::string> WrapTextLines(std::string_view text, size_t width, size_t maxLines) {
  std::vector<std::string> lines;
  std::string rest(text);
  while (!rest.empty() && lines.size() < maxLines) {
    dialogs::WrappedLine cut = dialogs::WordWrap(rest, width);
    lines.push_back(dos::TrimBlanks(cut.line));
    rest = std::move(cut.rest);
  }
  return lines;
}

}  // namespace installer
