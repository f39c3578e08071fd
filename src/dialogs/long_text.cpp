/*
 * Edits text in a fixed buffer, where each change finds the current end through Length, stays
 * within the capacity and leaves a null behind the result.
 */
#include "dialogs/long_text.h"

#include <algorithm>
#include <cstring>

namespace dialogs {

uint16_t LongText::Length() const {
  return static_cast<uint16_t>(strnlen(buffer.data(), kLongTextMax));
}

void LongTextFill(LongText& text, uint16_t count, char ch) {
  const uint16_t n = std::min(count, kLongTextMax);
  std::fill_n(text.buffer.begin(), n, ch);
  text.buffer[n] = '\0';
}

void LongTextAppend(LongText& text, const std::string& s) {
  const uint16_t len = text.Length();
  // With 1530 characters held, 10 more are cut to 6 and the null lands on the last element, index
  // 1536.
  const size_t n = std::min(s.size(), static_cast<size_t>(kLongTextMax - len));
  std::copy_n(s.begin(), n, text.buffer.begin() + len);
  text.buffer[len + n] = '\0';
}

std::string LongTextToString(const LongText& text) {
  return std::string(text.buffer.data(), std::min<uint16_t>(text.Length(), 255));
}

uint16_t LongTextCopy(const LongText& source, uint16_t pos, uint16_t count, LongText& dest) {
  const uint16_t len = source.Length();
  if (pos > len) {
    dest.buffer[0] = '\0';
    return count;
  }
  // At pos equal to the length n is 0, which empties dest.
  const uint16_t n = std::min<uint16_t>(count, len - pos);
  // memmove: source and destination may be the same buffer.
  std::memmove(dest.buffer.data(), source.buffer.data() + pos, n);
  dest.buffer[n] = '\0';
  return n;
}

void LongTextDelete(LongText& text, uint16_t pos, uint16_t count) {
  const uint16_t len = text.Length();
  if (pos >= len) return;
  if (count >= len - pos) {
    text.buffer[pos] = '\0';
    return;
  }
  // The extra byte carries the null along: deleting 2 at position 1 of "abcdef" moves 4 bytes and
  // leaves "adef".
  std::memmove(text.buffer.data() + pos, text.buffer.data() + pos + count, len - pos - count + 1);
}

}  // namespace dialogs
