// One filled field: the value's @codes@ pass through without taking room,
// the rest is justified to the field's width.
#pragma once
#include <cstddef>
#include <string_view>

#include "dos/byte_scan.h"
#include "merge/display_width.h"
#include "merge/output_file.h"
#include "merge/splitter.h"

namespace merge {

// Hands `write` the codes of a value and the text before each, in order;
// answers what is left of the value and narrows *width by that text, as
// `measure` counts it (bytes unless it is given).
template <class Write>
std::string_view PassCodes(std::string_view value, size_t* width, size_t (*measure)(std::string_view),
                           Write write) {
  const size_t codes = CountChar(value, '@') / 2;
  for (size_t k = 0; k < codes; ++k) {
    const size_t first = NthCharPos(value, '@', 1);
    const size_t second = NthCharPos(value, '@', 2);
    const std::string_view prefix = value.substr(0, first - 1);
    write(prefix);  // in full, even when longer than the field
    const size_t room = measure ? measure(prefix) : prefix.size();
    *width = room < *width ? *width - room : 0;
    write(value.substr(first - 1, second - first + 1));
    value.remove_prefix(second);
  }
  return value;
}

// PassCodes into the output, for a value that holds an "@".
std::string_view WriteCodes(OutputFile* out, std::string_view value, size_t* width,
                            size_t (*measure)(std::string_view) = nullptr);

// A number's value without the blanks on its left, which its field's own
// padding gives back: what must fit for no character of it to be lost.
inline std::string_view NumberFigure(std::string_view value) {
  const size_t start = value.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : value.substr(start);
}

// The value without its codes, as WriteField writes it.
[[gnu::always_inline]] inline void WriteBareField(OutputFile* out, std::string_view value, size_t width, bool numeric,
                                                  char pad, bool stars) {
  if (value.size() >= width) {
    if (stars && numeric && NumberFigure(value).size() > width) {
      out->Repeat('*', width);
      return;
    }
    out->Write(numeric ? value.substr(value.size() - width) : value.substr(0, width));
  } else if (numeric) {
    out->Repeat(' ', width - value.size());
    out->Write(value);
  } else {
    out->Write(value);
    out->Repeat(pad, width - value.size());
  }
}

// Numeric fields: blanks on the left, the value's last characters kept (or,
// with `stars`, a value too wide shown as a row of '*', as spreadsheets
// show it, so that no digit or sign goes missing unseen).
// Alphanumeric fields: pad on the right, the value's first characters kept.
[[gnu::always_inline]] inline void WriteField(OutputFile* out, std::string_view value, size_t width, bool numeric,
                                              char pad, bool stars = false) {
  if (dos::Holds(value, '@')) value = WriteCodes(out, value, &width);
  WriteBareField(out, value, width, numeric, pad, stars);
}

// The value without its codes, measured in display columns.
[[gnu::noinline]] inline void WriteMeasuredBareField(OutputFile* out, std::string_view value, size_t width,
                                                     bool numeric, std::string_view pad, bool stars) {
  size_t used = 0;
  if (numeric && stars && DisplayColumns(NumberFigure(value)) > width) {
    out->Repeat('*', width);
    return;
  }
  if (numeric) {
    const std::string_view kept = TrailingColumns(value, width, &used);
    out->Repeat(' ', width - used);
    out->Write(kept);
    return;
  }
  out->Write(LeadingColumns(value, width, &used));
  if (pad.size() == 1) {
    out->Repeat(pad[0], width - used);
  } else {
    for (size_t k = used; k < width; ++k) out->Write(pad);
  }
}

// Whether the bytes the field keeps of a value (without codes) are ASCII,
// and nothing next to them could join them or take no column: then the
// field is a column a byte and the byte path writes the same.
inline bool KeepsAsciiOnly(std::string_view value, size_t width, bool numeric, bool stars) {
  const size_t n = value.size();
  if (n <= width || (numeric && stars)) return IsAscii(value);
  const auto* p = reinterpret_cast<const unsigned char*>(value.data());
  if (numeric) return p[n - width - 1] < 0x80 && IsAscii(value.substr(n - width));
  return p[width] < 0x80 && IsAscii(value.substr(0, width));
}

// The same for UTF-8 data, measured in display columns: a cut never splits
// a character or a cluster, and a wide character that would stand across
// the field's end is left out for padding. `pad` is the pad character as
// UTF-8.
[[gnu::always_inline]] inline void WriteFieldUtf8(OutputFile* out, std::string_view value, size_t width,
                                                  bool numeric, std::string_view pad, bool stars = false) {
  if (dos::Holds(value, '@')) value = WriteCodes(out, value, &width, DisplayColumns);
  if (pad.size() == 1 && KeepsAsciiOnly(value, width, numeric, stars)) {
    WriteBareField(out, value, width, numeric, pad[0], stars);
  } else {
    WriteMeasuredBareField(out, value, width, numeric, pad, stars);
  }
}

}  // namespace merge
