#include "merge/display_width.h"

#include <utf8proc.h>

#include <algorithm>

namespace merge {

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Walks the text one grapheme cluster at a time.
class Clusters {
 public:
  explicit Clusters(std::string_view text) : text_(text) { Decode(); }

  // The next cluster's size in bytes and its width; false at the end.
  bool Next(size_t* bytes, size_t* columns) {
    if (at_ >= text_.size()) return false;
    const size_t begin = at_;
    size_t width = Width();
    // A character joins the cluster until the rules break it off; a byte
    // that is not UTF-8 stands alone.
    const bool joins = codePoint_ >= 0;
    utf8proc_int32_t prev = codePoint_;
    utf8proc_int32_t state = 0;
    Advance();
    // Two ASCII characters never join (CR LF would be the one pair), so
    // ASCII text measures as its bytes, the way the fast path counts it.
    while (joins && at_ < text_.size() && codePoint_ >= 0 && (prev >= 0x80 || codePoint_ >= 0x80) &&
           !utf8proc_grapheme_break_stateful(prev, codePoint_, &state)) {
      width += Width();
      prev = codePoint_;
      Advance();
    }
    *bytes = at_ - begin;
    *columns = width;
    return true;
  }

 private:
  void Advance() {
    at_ += length_;
    Decode();
  }

  // The character at at_: its code point (-1 for a byte that is not UTF-8)
  // and its length in bytes.
  void Decode() {
    if (at_ >= text_.size()) return;
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text_.data() + at_);
    length_ = 1;
    if (*p < 0x80) {
      codePoint_ = *p;
      return;
    }
    const utf8proc_ssize_t n = utf8proc_iterate(p, static_cast<utf8proc_ssize_t>(text_.size() - at_), &codePoint_);
    if (n > 0) {
      length_ = static_cast<size_t>(n);
    } else {
      codePoint_ = -1;
    }
  }

  size_t Width() const {
    if (codePoint_ < 0x80) return 1;  // ASCII, its control characters too, and a byte that is not UTF-8
    const int width = utf8proc_charwidth(codePoint_);
    return width > 0 ? static_cast<size_t>(width) : 0;
  }

  std::string_view text_;
  size_t at_ = 0;
  utf8proc_int32_t codePoint_ = -1;
  size_t length_ = 1;
};

}  // namespace

std::string_view CutAtCharacter(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t end = maxBytes;
  // Back over continuation bytes to the start of the character that the cut
  // would split; a run longer than a character is not one and is cut where it is.
  for (size_t back = 0; back < 3 && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++back) --end;
  if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) end = maxBytes;
  return text.substr(0, end);
}

size_t DisplayColumns(std::string_view text) {
  if (IsAscii(text)) return text.size();
  size_t total = 0;
  Clusters clusters(text);
  for (size_t bytes, columns; clusters.Next(&bytes, &columns);) total += columns;
  return total;
}

std::string_view LeadingColumns(std::string_view text, size_t columns, size_t* used) {
  if (IsAscii(text)) {
    *used = std::min(text.size(), columns);
    return text.substr(0, *used);
  }
  size_t kept = 0;
  *used = 0;
  Clusters clusters(text);
  for (size_t bytes, width; clusters.Next(&bytes, &width) && *used + width <= columns;) {
    kept += bytes;
    *used += width;
  }
  return text.substr(0, kept);
}

std::string_view TrailingColumns(std::string_view text, size_t columns, size_t* used) {
  if (IsAscii(text)) {
    *used = std::min(text.size(), columns);
    return text.substr(text.size() - *used);
  }
  size_t total = DisplayColumns(text);
  size_t skipped = 0;
  Clusters clusters(text);
  for (size_t bytes, width; total > columns && clusters.Next(&bytes, &width);) {
    skipped += bytes;
    total -= width;
  }
  *used = total;
  return text.substr(skipped);
}

}  // namespace merge
