// The values for the template's fields, taken from the data file: one line
// each, or one field each of delimited records.
#pragma once
#include <string_view>

#include "dos/errors.h"
#include "dos/textfile.h"
#include "merge/job_settings.h"
#include "merge/splitter.h"

namespace merge {

class ValueSource {
 public:
  ValueSource(dos::TextReader* data, const JobSettingsRecord& job);
  // The next value; empty once the data file is exhausted. It is a view into
  // the data file's buffer that holds until the next call. A read failure
  // ends the program.
  std::string_view Next() { return delimited_ ? NextDelimited() : ReadLine(); }

 private:
  std::string_view NextDelimited();
  std::string_view ReadLine() {
    std::string_view line;  // stays empty at the end of the file
    if (int error = data_->ReadLine(&line); error != dos::kOk) Fail(error);
    return line;
  }
  [[noreturn]] void Fail(int error) const;
  dos::TextReader* data_;
  bool delimited_;
  DelimiterSpec spec_;
  bool recordOpen_ = false;
  std::string_view record_;  // the reader is not used again while it is open
};

}  // namespace merge
