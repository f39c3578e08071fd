#include "merge/field_writer.h"

#include "merge/splitter.h"

namespace merge {

std::string_view WriteCodes(OutputFile* out, std::string_view value, size_t* width,
                            size_t (*measure)(std::string_view)) {
  return PassCodes(value, width, measure, [out](std::string_view text) { out->Write(text); });
}

void WriteMeasuredField(OutputFile* out, std::string_view value, size_t width, bool numeric,
                        std::string_view pad, bool stars) {
  if (value.find('@') != std::string_view::npos) value = WriteCodes(out, value, &width, DisplayColumns);
  size_t used = 0;
  if (numeric && stars && DisplayColumns(value) > width) {
    out->Repeat('*', width);
    return;
  }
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
