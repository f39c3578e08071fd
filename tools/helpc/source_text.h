// A piece of help source (one line, or a paragraph's lines joined by blanks)
// that remembers which source line each part came from, for messages.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace helpc {

struct SourceText {
  std::string text;
  std::vector<std::pair<size_t, int>> lineStarts;  // (offset in text, source line), ascending

  // Appends a part that came from `line`, after one blank when text is not empty.
  void Join(std::string_view part, int line);
  int LineAt(size_t offset) const;
};

}  // namespace helpc
