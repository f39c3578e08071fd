#include "helpc/source_text.h"

namespace helpc {

void SourceText::Join(std::string_view part, int line) {
  if (!text.empty()) text += ' ';
  lineStarts.emplace_back(text.size(), line);
  text += part;
}

int SourceText::LineAt(size_t offset) const {
  int line = lineStarts.empty() ? 0 : lineStarts.front().second;
  for (const auto& [start, number] : lineStarts) {
    if (start > offset) break;
    line = number;
  }
  return line;
}

}  // namespace helpc
