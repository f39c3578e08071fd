/*
 * Hands out the merge's values one at a time from the data file. The constructor settles the
 * encoding and then one of three kinds of reading, which Next follows for the whole run. For a
 * repeated template, StartPass goes before the values of each pass.
 */
#include "merge/value_source.h"

namespace merge {

// TakeByteOrderMark stands first in the test so that a mark is consumed even when the job already
// asks for UTF-8.
ValueSource::ValueSource(dos::TextReader* data, const JobSettingsRecord& job, Reporter& reporter)
    : data_(data),
      utf8_(TakeByteOrderMark(data) || job.Encoding == DataEncoding::kUtf8),
      passes_(job.RepeatTemplate),
      reporter_(reporter) {
  spec_.TextDelimiter = job.TextDelimiter;
  spec_.FieldDelimiter = job.FieldDelimiter;
  spec_.Trim = false;  // the job has no setting for it; values keep their blanks
  const bool asOnDos = ReadsDosRecords(job, utf8_);
  kind_ = !job.UseDelimitedFile ? Kind::kLines : asOnDos ? Kind::kDosRecords : Kind::kRecords;
  SetDataLineLimit(data, utf8_);
  if (kind_ == Kind::kRecords) records_.emplace(data, RecordRules{job.Quotes, job.TextDelimiter, job.FieldDelimiter, utf8_}, reporter);
  if (job.SkipHeader) {
    if (records_) {
      (void)records_->NextRecord();  // none at all: nothing to skip
    } else if (!data->Eof()) {
      (void)ReadLine();
    }
  }
}

void ValueSource::FailRead(dos::ErrorCode error) const { FailDataRead(*data_, error, reporter_); }

bool ValueSource::StartPass() {
  if (records_) return records_->NextRecord();
  return !data_->Eof();
}

// A NextPosition of 0 after a field means the line is used up, so the next call reads a new one.
std::string_view ValueSource::NextDelimited() {
  std::string_view value;
  if (!recordOpen_) {
    record_ = ReadLine();
    ExtractField(record_, 1, kDosMaxValue, &spec_, &value);
  } else {
    NextField(record_, kDosMaxValue, &spec_, &value);
  }
  recordOpen_ = spec_.NextPosition != 0;
  return value;
}

std::string_view ValueSource::NextOfRecords() {
  // In passes only StartPass moves to the next record.
  std::string_view value;
  // Outside passes the fields of one record after another, as on DOS.
  if (!passes_ && !records_->InRecord() && !records_->NextRecord()) return value;
  records_->NextField(&value);
  return value;
}

}  // namespace merge
