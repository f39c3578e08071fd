// One filled field: the value's @codes@ pass through without taking room,
// the rest is justified to the field's width.
#pragma once
#include <cstddef>
#include <string_view>

#include "dos/byte_scan.h"
#include "merge/output_file.h"

namespace merge {

// Writes the codes of a value that holds an "@" and the text before each;
// answers what is left of the value and narrows *width by the text written.
std::string_view WriteCodes(OutputFile* out, std::string_view value, size_t* width);

// Numeric fields: blanks on the left, the value's last characters kept.
// Alphanumeric fields: pad on the right, the value's first characters kept.
inline void WriteField(OutputFile* out, std::string_view value, size_t width, bool numeric,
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

}  // namespace merge
