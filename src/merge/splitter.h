// Delimited records: one field per call, the place kept in DelimiterSpec.
// Positions count from 1. The routines allocate nothing: a field is a view
// into the record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace merge {

struct DelimiterSpec {
  char TextDelimiter = '"';   // quote character; 0: fields are never quoted
  char FieldDelimiter = ',';  // separator
  bool Trim = false;          // skip blanks after an opening quote, drop trailing blanks
  // Set by every splitting call: the position after the separator that ended
  // the field, or 0 when none followed (or it would not fit in 8 bits).
  uint8_t NextPosition = 0;
};

// Field n (1 or more) of the record, cut to maxLength; empty when there is none.
void ExtractField(std::string_view record, unsigned n, size_t maxLength, DelimiterSpec* spec,
                  std::string_view* field);
// The field at spec->NextPosition (1 when it is 0), cut to maxLength.
void NextField(std::string_view record, size_t maxLength, DelimiterSpec* spec,
               std::string_view* field);

// A whole record of any length, one field per call with the same rules: the
// field at 0-based index *at, cut to maxLength. *at becomes the index after
// the separator that ended it, or npos when it was the record's last (or
// none was found, which gives an empty field).
std::string_view FieldAt(std::string_view record, size_t* at, size_t maxLength, const DelimiterSpec& spec);

size_t CountChar(std::string_view s, char c);
// Position of the n-th c in s; 0 when s holds fewer (or n is 0).
size_t NthCharPos(std::string_view s, char c, uint8_t n);

}  // namespace merge
