#include "merge/number_text.h"

namespace merge {

namespace {

int DigitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  return v < base ? v : -1;
}

// Unsigned digits of the base, at most `limit`; false when empty or too big.
[[nodiscard]] bool ReadDigits(std::string_view digits, int base, long limit, long* value) {
  if (digits.empty()) return false;
  long v = 0;
  for (char c : digits) {
    int d = DigitValue(c, base);
    if (d < 0) return false;
    v = v * base + d;
    if (v > limit) return false;
  }
  *value = v;
  return true;
}

}  // namespace

bool ReadNumber16(std::string_view text, uint16_t* pattern) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  long magnitude = 0;
  bool ok;
  if (text.starts_with('$')) {
    ok = ReadDigits(text.substr(1), 16, 0xFFFF, &magnitude);
  } else if (text.starts_with("0X")) {
    ok = ReadDigits(text.substr(2), 16, 0xFFFF, &magnitude);
  } else if (text.ends_with('H')) {
    ok = ReadDigits(text.substr(0, text.size() - 1), 16, 0xFFFF, &magnitude);
  } else {
    // Unsigned decimal takes the whole 16-bit range: the settings files write
    // the pattern that way ("-1" is saved as 65535) and must read it back.
    ok = ReadDigits(text, 10, negative ? 32768 : 0xFFFF, &magnitude);
  }
  if (!ok) return false;
  *pattern = static_cast<uint16_t>(negative ? -magnitude : magnitude);
  return true;
}

}  // namespace merge
