#include "merge/field_writer.h"

#include "merge/splitter.h"

namespace merge {

std::string_view WriteCodes(OutputFile* out, std::string_view value, size_t* width,
                            size_t (*measure)(std::string_view)) {
  const size_t codes = CountChar(value, '@') / 2;
  for (size_t k = 0; k < codes; ++k) {
    const size_t first = NthCharPos(value, '@', 1);
    const size_t second = NthCharPos(value, '@', 2);
    const std::string_view prefix = value.substr(0, first - 1);
    out->Write(prefix);  // in full, even when longer than the field
    const size_t room = measure ? measure(prefix) : prefix.size();
    *width = room < *width ? *width - room : 0;
    out->Write(value.substr(first - 1, second - first + 1));
    value.remove_prefix(second);
  }
  return value;
}

void WriteMeasuredField(OutputFile* out, std::string_view value, size_t width, bool numeric,
                        std::string_view pad) {
  if (value.find('@') != std::string_view::npos) value = WriteCodes(out, value, &width, DisplayColumns);
  size_t used = 0;
  if (numeric) {
    const std::string_view kept = TrailingColumns(value, width, &used);
    out->Repeat(' ', width - used);
    out->Write(kept);
    return;
  }
  out->Write(LeadingColumns(value, width, &used));
  if (pad.size() == 1) {
    out->Repeat(pad[0], width - used);
  } else {
    for (size_t k = used; k < width; ++k) out->Write(pad);
  }
}

}  // namespace merge
