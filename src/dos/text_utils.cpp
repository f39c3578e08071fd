/*
 * Small string helpers that take views and produce strings of their own, so no result depends on
 * the caller's buffer.
 */
#include "dos/text_utils.h"

namespace dos {

std::string LeftText(std::string_view text, size_t n) { return std::string(text.substr(0, n)); }

std::string RightText(std::string_view text, size_t n) {
  // Also keeps the subtraction below from wrapping when n exceeds the size.
  if (n >= text.size()) return std::string(text);
  return std::string(text.substr(text.size() - n));
}

std::string DeleteText(std::string_view text, std::string_view fragment) {
  std::string result(text);
  if (fragment.empty()) return result;
  size_t at = result.find(fragment);
  if (at != std::string::npos) result.erase(at, fragment.size());
  return result;
}

void BoolToText(bool value, std::string* text) { *text = value ? "TRUE" : "FALSE"; }

std::string TrimBlanks(std::string_view text) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and would be
  // trimmed as blanks.
  const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  size_t first = 0, last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

}  // namespace dos
