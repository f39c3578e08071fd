/*
 * Parses a label's hot-letter mark, stores the letter in the control and returns the text.
 */
#include "kit/control.h"

#include "kit/hot_letter.h"

namespace kit {

std::string Control::StripHotLetter(const std::string& label, int* hotPos) {
  HotLabel parsed = ParseHotLabel(label);
  hotLetter_ = parsed.hot;
  // Callers that do not need the position pass null.
  if (hotPos != nullptr) *hotPos = parsed.hotPos;
  return parsed.text;
}

}  // namespace kit
