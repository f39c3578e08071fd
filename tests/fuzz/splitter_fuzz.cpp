// The delimited splitter against the splitting rules written out plainly:
// every field by number, the walk from field to field, and the two
// character counts, for any record, quote, separator, trim and length.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "merge/splitter.h"
#include "reference_splitter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const char quotes[] = {'"', '\'', 0, ','};
  const uint8_t quoteChoice = input.ConsumeIntegral<uint8_t>();
  fuzz_reference::Splitter want;
  want.quote = quoteChoice < 4 ? quotes[quoteChoice] : static_cast<char>(quoteChoice);
  want.separator = input.ConsumeBool() ? ',' : input.ConsumeIntegral<char>();
  want.trim = input.ConsumeBool();
  const size_t maxLength = input.ConsumeIntegralInRange<size_t>(0, 300);
  const uint8_t start = input.ConsumeIntegral<uint8_t>();
  std::string record = input.ConsumeRemainingBytesAsString();
  if (record.size() > 255) record.resize(255);

  merge::DelimiterSpec got;
  got.TextDelimiter = want.quote;
  got.FieldDelimiter = want.separator;
  got.Trim = want.trim;
  std::string_view field;
  const size_t separators = merge::CountChar(record, want.separator);
  for (unsigned n = 1; n <= separators + 2; ++n) {
    merge::ExtractField(record, n, maxLength, &got, &field);
    if (field != want.Extract(record, n, maxLength) || got.NextPosition != want.next) std::abort();
  }

  // Field by field as the merge takes them, and once from an arbitrary place.
  merge::ExtractField(record, 1, maxLength, &got, &field);
  want.Extract(record, 1, maxLength);
  for (size_t steps = 0; got.NextPosition != 0 && steps <= 256; ++steps) {
    merge::NextField(record, maxLength, &got, &field);
    if (field != want.Next(record, maxLength) || got.NextPosition != want.next) std::abort();
  }
  got.NextPosition = want.next = start;
  merge::NextField(record, maxLength, &got, &field);
  if (field != want.Next(record, maxLength) || got.NextPosition != want.next) std::abort();

  size_t count = 0;
  for (size_t i = 0; i < record.size(); ++i) {
    if (record[i] != want.separator) continue;
    ++count;
    if (count <= 255 && merge::NthCharPos(record, want.separator, static_cast<uint8_t>(count)) != i + 1) {
      std::abort();
    }
  }
  if (count != separators || merge::NthCharPos(record, want.separator, 0) != 0) std::abort();
  if (count < 255 && merge::NthCharPos(record, want.separator, static_cast<uint8_t>(count + 1)) != 0) {
    std::abort();
  }
  return 0;
}
