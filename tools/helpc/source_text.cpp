#include "helpc/source_text.h"

#include <algorithm>
#include <iterator>

namespace helpc {

void SourceText::Join(std::string_view part, int line) {
  if (!text.empty()) text += ' ';
  lineStarts.emplace_back(text.size(), line);
  text += part;
}

// A search, not a walk: the markup asks for the line of every character, so
// a walk would make a long paragraph cost the square of its length.
int SourceText::LineAt(size_t offset) const {
  if (lineStarts.empty()) return 0;
  auto after = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset,
                                [](size_t at, const auto& start) { return at < start.first; });
  return after == lineStarts.begin() ? lineStarts.front().second : std::prev(after)->second;
}

}  // namespace helpc
