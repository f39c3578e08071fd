/*
 * Hands out values as whole lines or as successive fields of one record, with spec_ serving as the
 * cursor between calls.
 */
#include "merge/value_source.h"

#include "dos/errors.h"

namespace merge {

namespace {
constexpr size_t kMaxValue = 255;
}

ValueSource::ValueSource(dos::TextReader* data, const JobSettingsRecord& job)
    : data_(data), delimited_(job.UseDelimitedFile) {
  spec_.TextDelimiter = job.TextDelimiter;
  spec_.FieldDelimiter = job.FieldDelimiter;
  spec_.Trim = false;  // the job has no setting for it; values keep their blanks
}

std::string_view ValueSource::NextDelimited() {
  std::string_view value;
  if (!recordOpen_) {
    record_ = ReadLine();
    ExtractField(record_, 1, kMaxValue, &spec_, &value);
  } else {
    NextField(record_, kMaxValue, &spec_, &value);
  }
  // Position 0 closes the record and makes the next call read a line: "a,b" leaves 3, then 0.
  recordOpen_ = spec_.NextPosition != 0;
  return value;
}

void ValueSource::Fail(int error) const { dos::RuntimeError(error, data_->Name()); }

}  // namespace merge
