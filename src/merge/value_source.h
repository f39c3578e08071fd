// The values for the template's fields, taken from the data file: one line
// each, or one field each of delimited records.
#pragma once
#include <string>

#include "dos/textfile.h"
#include "merge/job_settings.h"
#include "merge/splitter.h"

namespace merge {

class ValueSource {
 public:
  ValueSource(dos::TextReader* data, const JobSettingsRecord& job);
  // The next value; empty once the data file is exhausted. A read failure
  // ends the program.
  const std::string& Next();

 private:
  void ReadLine(std::string* line);
  dos::TextReader* data_;
  bool delimited_;
  DelimiterSpec spec_;
  bool recordOpen_ = false;
  std::string record_;
  std::string value_;
};

}  // namespace merge
