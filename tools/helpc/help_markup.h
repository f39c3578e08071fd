// Inline markup of help source text: emphasis groups "{1 ...}" to "{3 ...}",
// cross-references "[[target]]" and "[[target|text]]", and escapes ("\{",
// "\x41"). Turns text into items: visible characters, invisible codes, and
// blanks at which a paragraph may break.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "helpc/diagnostic.h"
#include "helpc/source_text.h"
#include "helpc/topic_names.h"

namespace helpc {

struct TextItem {
  enum Kind : uint8_t { kChar, kCode, kBlank };
  Kind kind;
  char byte;
};
using TextItems = std::vector<TextItem>;

// Reads the escape that starts at text[*i] (a backslash) and moves *i past
// it: "\xHH" is the byte HH, a backslash and any other character is that
// character. False when the escape is cut off or malformed.
[[nodiscard]] bool ReadEscape(std::string_view text, size_t* i, char* byte);

// One parser per help source; emphasis may stay open from line to line
// within a topic, so its state lasts until EndTopic().
class MarkupParser {
 public:
  MarkupParser(const TopicNames& names, Diagnostics* diagnostics)
      : names_(names), diagnostics_(diagnostics) {}

  // Appends the items of `source`. In a paragraph blanks are break points;
  // elsewhere they are characters like any other.
  void Parse(const SourceText& source, bool paragraph, TextItems* items);

  // Reports emphasis left open and starts afresh. Answers the number of
  // cross-references made since the last call.
  size_t EndTopic();

 private:
  void Error(int line, std::string message);
  void Character(const SourceText& source, size_t* i, bool paragraph, TextItems* items);
  void OpenEmphasis(const SourceText& source, size_t* i, TextItems* items);
  void CloseEmphasis(const SourceText& source, size_t* i, TextItems* items);
  void Reference(const SourceText& source, size_t* i, TextItems* items);

  struct OpenGroup {
    char code;
    int line;
  };
  const TopicNames& names_;
  Diagnostics* diagnostics_;
  std::vector<OpenGroup> open_;
  size_t references_ = 0;
};

}  // namespace helpc
