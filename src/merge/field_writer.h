// One filled field: the value's @codes@ pass through without taking room,
// the rest is justified to the field's width.
#pragma once
#include <cstddef>
#include <string_view>

#include "merge/output_file.h"

namespace merge {

// Numeric fields: blanks on the left, the value's last characters kept.
// Alphanumeric fields: pad on the right, the value's first characters kept.
void WriteField(OutputFile* out, std::string_view value, size_t width, bool numeric, char pad);

}  // namespace merge
