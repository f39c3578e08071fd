// Delimited records one field at a time, as a job of this platform reads
// them: a record is one line split by the DOS rule, or a record by the
// spreadsheet rule, which may go on over line ends inside quotes. Lines
// holding nothing are no records. What a merge takes its values from, and
// what a check of the data can walk the same way.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "dos/errors.h"
#include "dos/textfile.h"
#include "merge/display_width.h"
#include "merge/job_settings.h"
#include "merge/reporter.h"
#include "merge/splitter.h"

namespace merge {

// Longest line and value kept of UTF-8 data, in bytes; CP437 data keeps the
// 255 characters of a DOS line.
inline constexpr size_t kUtf8MaxValue = 64 * 1024;
inline constexpr size_t kDosMaxValue = dos::TextReader::kMaxLine;

// Passes over a UTF-8 byte-order mark that begins the data: true when there
// was one, which makes the data UTF-8.
bool TakeByteOrderMark(dos::TextReader* data);
// Whether a job's delimited data is read as on DOS, one line a record with
// 8-bit values, rather than as the records below. The merge and the check
// of the data must agree on it.
inline bool ReadsDosRecords(const JobSettingsRecord& job, bool utf8) {
  return !utf8 && !job.RepeatTemplate && !job.SkipHeader && job.Quotes == QuoteStyle::kDos;
}

struct RecordRules {
  QuoteStyle quotes = QuoteStyle::kDos;
  char textDelimiter = '"';
  char fieldDelimiter = ',';
  bool utf8 = false;  // values cut to kUtf8MaxValue at a character boundary
};

// A data read that failed ends the run through the reporter. Out of line and
// cold, so that the merge's inline reads stay small.
[[noreturn, gnu::cold]] void FailDataRead(const dos::TextReader& data, dos::ErrorCode error, Reporter& reporter);
// To kUtf8MaxValue, at a character.
inline std::string_view CutUtf8Line(std::string_view line) { return CutAtCharacter(line, kUtf8MaxValue); }
// Reads one line of data, cut as the encoding wants; a read failure is
// given to `fail`, which must not return. Inline: it is the merge's path for
// every value, and a call each cost a sixth of a dense template's
// instructions. `fail` reaches the reporter through the caller's `this`:
// handing the reporter in cost four instructions a value, as it was loaded
// before every read.
template <class Fail>
inline std::string_view ReadDataLine(dos::TextReader* data, bool utf8, Fail&& fail) {
  std::string_view line;
  if (dos::ErrorCode error = data->ReadLine(&line); error != dos::kOk) [[unlikely]] fail(error);
  return utf8 ? CutUtf8Line(line) : line;
}
// Makes the reader keep as much of a line as ReadDataLine needs.
void SetDataLineLimit(dos::TextReader* data, bool utf8);

class RecordReader {
 public:
  // The reader must be positioned where the records start; a read failure
  // ends the run through the reporter.
  RecordReader(dos::TextReader* data, const RecordRules& rules, Reporter& reporter);

  // Passes over what is left of the current record and over lines holding
  // nothing; false when no record is left.
  [[nodiscard]] bool NextRecord();
  // The current record's next field (a view that holds until the next
  // call); false, and an empty value, once the record has given its last.
  bool NextField(std::string_view* value);
  // A field of the current record is still to come.
  bool InRecord() const { return inRecord_; }
  // For a check of the data (the spreadsheet rule): the line the reader
  // stands on (from 1), whether the last field was cut to the longest value
  // kept, and whether the record's last quote ran to the end of the data.
  size_t Line() const { return lineNumber_; }
  bool ValueCut() const { return cut_; }
  bool UnclosedQuote() const { return unclosed_; }

 private:
  bool NextStandardField(std::string_view* value);
  int PeekByte();  // the next byte, or -1 at the end of the data
  void TakeByte() { ++chunkAt_; }
  void TakeLineEnd();  // CR LF, LF or CR
  void Keep(char c);

  dos::TextReader* data_;
  RecordRules rules_;
  Reporter& reporter_;
  DelimiterSpec spec_;
  size_t maxValue_;
  bool inRecord_ = false;
  // The DOS rule: the record's line and the place of its next field.
  std::string_view line_;
  size_t at_ = 0;
  // The spreadsheet rule: the bytes in hand and the value being read.
  std::string_view chunk_;
  size_t chunkAt_ = 0;
  std::string value_;
  size_t lineNumber_ = 1;
  bool cut_ = false;
  bool unclosed_ = false;
};

}  // namespace merge
