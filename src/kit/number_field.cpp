#include <string>

#include "kit/dialog_controls.h"

namespace kit {
namespace {

constexpr long kLargest = 65535;  // the bound value is an unsigned 16-bit number

// The number typed, -1 when the text is no unsigned 16-bit number. An empty
// field counts as 0: clearing a count is the quickest way to type a zero.
long ParseNumber(const std::string& text) {
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
    if (value > kLargest) return -1;
  }
  return value;
}

}  // namespace

NumberField::NumberField(Prompt prompt, int row, int col, int width, long min, long max,
                         uint16_t* bound, int helpIndex)
    : LineField(std::move(prompt), row, col, width, width, DigitChar, helpIndex),
      min_(min),
      max_(max),
      bound_(bound) {
  Reload();
}

std::optional<FieldError> NumberField::OnLeave() {
  const long value = ParseNumber(editor_.Text());
  if (value < 0) return FieldError{.code = kErrInvalidNumber, .message = "Invalid number"};
  if (value < min_ || value > max_) {
    return FieldError{.code = kErrNotInRange, .message = "Value not in valid range"};
  }
  *bound_ = static_cast<uint16_t>(value);
  return std::nullopt;
}

void NumberField::Reload() { editor_.Load(std::to_string(*bound_)); }

}  // namespace kit
