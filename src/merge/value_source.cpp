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

const std::string& ValueSource::Next() {
  if (!delimited_) {
    ReadLine(&value_);
    return value_;
  }
  if (!recordOpen_) {
    ReadLine(&record_);
    ExtractField(record_, 1, kMaxValue, &spec_, &value_);
  } else {
    NextField(record_, kMaxValue, &spec_, &value_);
  }
  recordOpen_ = spec_.NextPosition != 0;
  return value_;
}

void ValueSource::ReadLine(std::string* line) {
  int error;
  if (data_->Eof()) {
    line->clear();
    error = data_->Error();  // a failed read ends the file too
  } else {
    error = data_->ReadLine(line);
  }
  if (error != dos::kOk) dos::RuntimeError(error, data_->Name());
}

}  // namespace merge
