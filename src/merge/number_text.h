// Whole numbers as typed into the settings files.
#pragma once
#include <cstdint>
#include <string_view>

namespace merge {

// Reads a signed 16-bit whole number: decimal ("-12"), or hexadecimal with a
// "$" or "0X" prefix or an "H" suffix ("$A", "0XA", "AH"; upper case). The
// 16-bit pattern goes to *pattern ("-1" gives 65535, and so does "65535", the
// form it is written in). False, and *pattern untouched, when the text is not
// such a number or does not fit.
[[nodiscard]] bool ReadNumber16(std::string_view text, uint16_t* pattern);

}  // namespace merge
