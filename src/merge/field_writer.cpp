/*
 * Writes out a value's @codes@ and the text before each, leaving the tail for WriteField to
 * justify.
 */
#include "merge/field_writer.h"

#include "merge/splitter.h"

namespace merge {

std::string_view WriteCodes(OutputFile* out, std::string_view value, size_t* width) {
  // An unpaired "@" stays text: "a@b@c@d" at width 5 writes "a@b@", returns "c@d" and leaves width
  // 4.
  const size_t codes = CountChar(value, '@') / 2;
  for (size_t k = 0; k < codes; ++k) {
    const size_t first = NthCharPos(value, '@', 1);
    const size_t second = NthCharPos(value, '@', 2);
    const std::string_view prefix = value.substr(0, first - 1);
    out->Write(prefix);  // in full, even when longer than the field
    *width = prefix.size() < *width ? *width - prefix.size() : 0;
    out->Write(value.substr(first - 1, second - first + 1));
    value.remove_prefix(second);
  }
  return value;
}

}  // namespace merge
