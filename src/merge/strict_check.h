// Strict data: a job's data checked against its template's fields before
// anything is written, so that no value is shifted, cut or dropped unseen.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dos/located_file.h"
#include "dos/spooled_input.h"
#include "merge/job_settings.h"
#include "merge/reporter.h"

namespace merge {

struct StrictReport {
  static constexpr size_t kShown = 20;
  // "NAME:LINE: what is wrong", the first kShown problems, then
  // "NAME: N more problems" when there were more.
  std::vector<std::string> lines;
  size_t problems = 0;  // all of them
  bool ok() const { return problems == 0; }
};

// A template's field, as the merge fills it.
struct TemplateField {
  size_t width;
  bool numeric;
};

// Reads the template's fields in order. A read failure ends the run
// through the reporter (as in the two below).
std::vector<TemplateField> TemplateFields(const dos::LocatedFile& templ, const std::string& name, char alpha,
                                          char numeric, Reporter& reporter);

// Reads the data once, by the rules the merge reads it with (plain lines or
// delimited records, passes, a header, a byte-order mark, UTF-8, the
// spreadsheet rule), and checks every value the template's fields would
// take: values missing or left over (a record that is not one pass's worth
// with RepeatTemplate), quotes never closed, lines longer than a data line
// holds, bytes that are no UTF-8 in UTF-8 data, numeric fields given text
// that is no number or a number wider than the field. `dataName` is the name
// the report gives the data (as the job or the command line names it).
StrictReport CheckData(const JobSettingsRecord& job, const std::vector<TemplateField>& fields,
                       const dos::LocatedFile& data, const std::string& dataName, Reporter& reporter);

// The whole strict check of a job whose files have passed their checks:
// the template's fields, then the data against them. A template or data
// read from standard input or another pipe is first kept in `spools` (which must outlive
// the run), and *background or *input then names the copy, for the merge to
// read.
struct Spools {
  dos::SpooledInput background, input;
};
StrictReport CheckJobData(const JobSettingsRecord& job, dos::LocatedFile* background, dos::LocatedFile* input,
                          Spools* spools, Reporter& reporter);

// "3 problems", "1 problem".
std::string Counted(size_t n, const std::string& what);

// Digits with an optional sign, one decimal point and thousands separators,
// blanks around them allowed; or blanks alone (no value, which a number
// field shows as blanks).
bool IsNumberText(std::string_view value);

}  // namespace merge
