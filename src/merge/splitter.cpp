/*
 * Cuts delimited records into fields without copying, so each result is a view that lives only as
 * long as the record. ScanField does the scanning on 0-based indexes. ExtractField and NextField
 * pass its result to Deliver, which leaves a 1-based resume position in the DelimiterSpec, while
 * FieldAt keeps a full-size index with the caller and so can walk records past 255 characters.
 */
#include "merge/splitter.h"

#include <algorithm>

namespace merge {

namespace {

constexpr size_t kNone = std::string_view::npos;

struct ScannedField {
  bool found = false;
  std::string_view text;
  size_t next = kNone;  // index after the separator that ended it; kNone for the last field
};

std::string_view TrimTrailingBlanks(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == kNone ? std::string_view() : text.substr(0, end + 1);
}

// Scans one field starting at index i (0-based).
ScannedField ScanField(std::string_view record, size_t i, const DelimiterSpec& spec) {
  ScannedField field;
  const size_t size = record.size();
  // An index at the end is an empty field, not a missing one: "A," has a second, empty field.
  if (i >= size) {
    field.found = true;
    return field;
  }
  if (spec.FieldDelimiter != ' ') {
    while (i < size && record[i] == ' ') ++i;
    if (i == size) return field;
  }
  size_t textEnd;
  size_t afterText;
  if (spec.TextDelimiter != 0 && record[i] == spec.TextDelimiter) {
    ++i;
    if (spec.Trim) {
      while (i < size && record[i] == ' ') ++i;
    }
    if (i >= size) return field;
    textEnd = record.find(spec.TextDelimiter, i);
    // An unclosed quote gives no field and leaves next at kNone, which ends the walk.
    if (textEnd == kNone) return field;
    afterText = textEnd + 1;  // what follows the closing quote is passed over
  } else {
    textEnd = record.find(spec.FieldDelimiter, i);
    if (textEnd == kNone) textEnd = size;
    afterText = textEnd;
  }
  field.found = true;
  field.text = record.substr(i, textEnd - i);
  if (spec.Trim) field.text = TrimTrailingBlanks(field.text);
  // The search starts past the closing quote, so separators inside quotes don't count: "a,b"x,c
  // gives a,b and next = 7, the index of c.
  size_t separator = afterText < size ? record.find(spec.FieldDelimiter, afterText) : kNone;
  if (separator != kNone) field.next = separator + 1;
  return field;
}

// Stores the result of a splitting call.
void Deliver(const ScannedField& field, size_t maxLength, DelimiterSpec* spec,
             std::string_view* result) {
  if (!field.found) {
    *result = {};
    spec->NextPosition = 0;
    return;
  }
  *result = field.text.substr(0, maxLength);
  // 1-based position after the separator; 256 and beyond cannot be stored.
  const size_t position = field.next == kNone ? 0 : field.next + 1;
  // A separator at index 253 stores 255; one at 254 would need 256 and stores 0, as if the field
  // were the last.
  spec->NextPosition = position <= 255 ? static_cast<uint8_t>(position) : 0;
}

}  // namespace

void ExtractField(std::string_view record, unsigned n, size_t maxLength, DelimiterSpec* spec,
                  std::string_view* field) {
  ScannedField scanned;
  size_t i = 0;
  // Every call rescans from the start of the record; n = 0 delivers an empty field.
  for (unsigned k = 1; k <= n; ++k) {
    scanned = ScanField(record, i, *spec);
    if (k == n) break;
    if (!scanned.found || scanned.next == kNone) {
      scanned = ScannedField();
      break;
    }
    i = scanned.next;
  }
  Deliver(scanned, maxLength, spec, field);
}

void NextField(std::string_view record, size_t maxLength, DelimiterSpec* spec,
               std::string_view* field) {
  // Since 0 also means "no more fields", a caller must test NextPosition before calling again, or
  // the first field is read anew.
  const size_t start = spec->NextPosition == 0 ? 1 : spec->NextPosition;
  ScannedField scanned;
  if (start <= record.size() + 1) scanned = ScanField(record, start - 1, *spec);
  Deliver(scanned, maxLength, spec, field);
}

std::string_view FieldAt(std::string_view record, size_t* at, size_t maxLength, const DelimiterSpec& spec) {
  const ScannedField scanned = ScanField(record, *at, spec);
  *at = scanned.found ? scanned.next : kNone;
  return scanned.found ? scanned.text.substr(0, maxLength) : std::string_view();
}

size_t CountChar(std::string_view s, char c) {
  return static_cast<size_t>(std::count(s.begin(), s.end(), c));
}

size_t NthCharPos(std::string_view s, char c, uint8_t n) {
  if (n == 0) return 0;
  unsigned seen = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // The count rises only on a match, because && skips ++seen otherwise.
    if (s[i] == c && ++seen == n) return i + 1;
  }
  return 0;
}

}  // namespace merge
