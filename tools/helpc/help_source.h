// Help source text (syntax in help/SYNTAX.md) compiled to the unpacked
// topic texts and settings from which the help file is written.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "helpc/diagnostic.h"

namespace helpc {

struct CompiledTopic {
  uint16_t number = 0;
  bool hasName = false;
  std::string name;
  std::string text;  // unpacked codes and characters, without the end code
  int line = 0;      // the topic's ".topic" line
};

struct HelpDocument {
  bool scrolling = false;
  uint8_t preferredWidth = 61;
  std::vector<CompiledTopic> topics;  // ascending numbers
  std::vector<uint16_t> index;
};

inline constexpr size_t kDefaultWrap = 59;

// Errors and warnings go to `diagnostics`; the document is usable only
// when there is no error among them.
[[nodiscard]] HelpDocument ParseHelpSource(const std::string& source, Diagnostics* diagnostics);

}  // namespace helpc
