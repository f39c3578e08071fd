// One filled field: the value's @codes@ pass through without taking room,
// the rest is justified to the field's width.
#pragma once
#include <cstddef>
#include <string_view>

#include "dos/byte_scan.h"
#include "merge/display_width.h"
#include "merge/output_file.h"

namespace merge {

// Writes the codes of a value that holds an "@" and the text before each;
// answers what is left of the value and narrows *width by the text written,
// as `measure` counts it (bytes unless it is given).
std::string_view WriteCodes(OutputFile* out, std::string_view value, size_t* width,
                            size_t (*measure)(std::string_view) = nullptr);

// Numeric fields: blanks on the left, the value's last characters kept.
// Alphanumeric fields: pad on the right, the value's first characters kept.
[[gnu::always_inline]] inline void WriteField(OutputFile* out, std::string_view value, size_t width, bool numeric,
                       char pad) {
  if (dos::Holds(value, '@')) value = WriteCodes(out, value, &width);
  if (value.size() >= width) {
    out->Write(numeric ? value.substr(value.size() - width) : value.substr(0, width));
  } else if (numeric) {
    out->Repeat(' ', width - value.size());
    out->Write(value);
  } else {
    out->Write(value);
    out->Repeat(pad, width - value.size());
  }
}

// The same for UTF-8 data, measured in display columns: a cut never splits
// a character or a cluster, and a wide character that would stand across
// the field's end is left out for padding. `pad` is the pad character as
// UTF-8.
void WriteMeasuredField(OutputFile* out, std::string_view value, size_t width, bool numeric,
                        std::string_view pad);
inline void WriteFieldUtf8(OutputFile* out, std::string_view value, size_t width, bool numeric,
                           std::string_view pad) {
  // ASCII is a column a byte: the byte path gives the same output.
  if (pad.size() == 1 && IsAscii(value)) {
    WriteField(out, value, width, numeric, pad[0]);
  } else {
    WriteMeasuredField(out, value, width, numeric, pad);
  }
}

}  // namespace merge
