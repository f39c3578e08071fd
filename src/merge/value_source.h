// The values for the template's fields, taken from the data file: one line
// each, or one field each of delimited records.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "dos/errors.h"
#include "dos/textfile.h"
#include "merge/job_settings.h"
#include "merge/record_reader.h"
#include "merge/reporter.h"
#include "merge/splitter.h"

namespace merge {

class ValueSource {
 public:
  // Passes over a byte-order mark that begins the data (which makes it
  // UTF-8) and, with SkipHeader, over the first record or line. A read
  // failure ends the run through the reporter.
  ValueSource(dos::TextReader* data, const JobSettingsRecord& job, Reporter& reporter);
  // The next value; empty once the data file is exhausted (or, in a pass,
  // once its record is). It is a view into the data that holds until the
  // next call.
  std::string_view Next() {
    if (kind_ == Kind::kLines) return ReadLine();
    return kind_ == Kind::kDosRecords ? NextDelimited() : NextOfRecords();
  }
  // Starts a pass of a repeated template: false when no data is left for
  // one. A pass over delimited data takes its values from one record alone.
  [[nodiscard]] bool StartPass();
  bool Utf8() const { return utf8_; }  // the data is measured as UTF-8

 private:
  // Lines; a DOS record per line by the 8-bit splitter; or the records of
  // this platform's keys.
  enum class Kind : uint8_t { kLines, kDosRecords, kRecords };

  std::string_view NextDelimited();
  std::string_view NextOfRecords();
  std::string_view ReadLine() {
    return ReadDataLine(data_, utf8_, [this](dos::ErrorCode error) { FailRead(error); });
  }
  [[noreturn, gnu::cold, gnu::noinline]] void FailRead(dos::ErrorCode error) const;
  dos::TextReader* data_;
  bool utf8_;
  bool passes_;
  Kind kind_;
  DelimiterSpec spec_;
  bool recordOpen_ = false;
  std::string_view record_;  // the reader is not used again while it is open
  std::optional<RecordReader> records_;
  Reporter& reporter_;  // last: the merge loop's members keep their places
};

}  // namespace merge
