#include "merge/strict_check.h"

#include <utf8proc.h>

#include <cstdio>

#include "dos/byte_scan.h"
#include "dos/errors.h"
#include "dos/textfile.h"
#include "merge/display_width.h"
#include "merge/field_writer.h"
#include "merge/record_reader.h"
#include "merge/splitter.h"

namespace merge {

namespace {


// Collects the problems, keeping the text of the first few only: a file of
// ten million bad lines costs a count, not a list.
class Problems {
 public:
  explicit Problems(const std::string& name) : name_(name) {}
  void Add(size_t line, const std::string& what) {
    if (report_.problems++ < StrictReport::kShown) {
      report_.lines.push_back(name_ + ":" + std::to_string(line) + ": " + what);
    }
  }
  // The lines, and how many more there were.
  StrictReport Take() {
    if (report_.problems > StrictReport::kShown) {
      report_.lines.push_back(name_ + ": " + Counted(report_.problems - StrictReport::kShown, "more problem"));
    }
    return std::move(report_);
  }

 private:
  std::string name_;
  StrictReport report_;
};

// The value shown in a report: cut, control characters as '?'.
std::string Shown(std::string_view value) {
  std::string text(value.substr(0, 40));
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 32) c = '?';
  }
  return "\"" + text + (value.size() > 40 ? "...\"" : "\"");
}

// How the job's data is read: the merge's rules, for the check to walk.
struct DataRules {
  bool delimited;
  bool passes;         // RepeatTemplate: one pass per record (or per fields' worth of lines)
  bool records;        // this platform's records: lines holding nothing are none, no 8-bit limit
  bool standardQuotes;
  bool utf8;
  size_t maxLine;
  DelimiterSpec spec;
};

// The first byte that is not part of a UTF-8 character, or npos.
size_t InvalidUtf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  for (size_t i = 0; i < text.size();) {
    utf8proc_int32_t code;
    const utf8proc_ssize_t n = utf8proc_iterate(bytes + i, static_cast<utf8proc_ssize_t>(text.size() - i), &code);
    if (n <= 0) return i;
    i += static_cast<size_t>(n);
  }
  return std::string_view::npos;
}

// The first byte of a quote that the record never closes (the DOS rule), or npos.
size_t UnclosedQuote(std::string_view record, size_t start, const DelimiterSpec& spec) {
  if (spec.TextDelimiter == 0) return std::string_view::npos;
  size_t i = start;
  if (spec.FieldDelimiter != ' ') {
    while (i < record.size() && record[i] == ' ') ++i;
  }
  if (i >= record.size() || record[i] != spec.TextDelimiter) return std::string_view::npos;
  return record.find(spec.TextDelimiter, i + 1) == std::string_view::npos ? i : std::string_view::npos;
}

// Walks the data as the merge takes it, field by field of the template.
class DataWalk {
 public:
  DataWalk(const DataRules& rules, const std::vector<TemplateField>& fields, Problems* problems)
      : rules_(rules), fields_(fields), problems_(problems) {}

  // One line of plain or DOS-quoted data; false once nothing more can fit.
  bool Line(std::string_view line, size_t number) {
    if (line.size() > rules_.maxLine) {
      problems_->Add(number, "the line is longer than " + std::to_string(rules_.maxLine) +
                                 (rules_.utf8 ? " bytes" : " characters") + ": the rest would be lost");
      line = rules_.utf8 ? CutAtCharacter(line, rules_.maxLine) : line.substr(0, rules_.maxLine);
    }
    Utf8(line, number);
    if (!rules_.delimited) return Value(line, number);
    if (rules_.records && line.empty()) return true;  // no record
    if (rules_.passes) StartPass();
    if (rules_.records) {
      for (size_t at = 0; at != std::string_view::npos;) {
        Quote(line, at, number);
        if (!Value(FieldAt(line, &at, rules_.maxLine, rules_.spec), number)) return false;
      }
    } else {
      DelimiterSpec spec = rules_.spec;
      std::string_view value;
      size_t start = 0;
      ExtractField(line, 1, rules_.maxLine, &spec, &value);
      for (;;) {
        Quote(line, start, number);
        if (!Value(value, number)) return false;
        if (spec.NextPosition == 0) break;
        start = spec.NextPosition - 1u;
        NextField(line, rules_.maxLine, &spec, &value);
      }
    }
    if (rules_.passes) EndPass(number);
    return true;
  }

  // The records of the spreadsheet rule.
  void Records(RecordReader* records) {
    while (records->NextRecord()) {
      const size_t number = records->Line();
      if (rules_.passes) StartPass();
      for (std::string_view value; records->InRecord();) {
        records->NextField(&value);
        if (records->ValueCut()) problems_->Add(number, "a value is longer than a data line holds: the rest would be lost");
        Utf8(value, number);
        if (!Value(value, number)) return;
      }
      if (records->UnclosedQuote()) problems_->Add(number, "a quote is never closed: it takes the rest of the data");
      if (rules_.passes) EndPass(number);
    }
  }

  // After the last line, `next` the number the next one would have.
  void End(size_t next) {
    if (rules_.passes) {
      // Plain data fills pass after pass; the last may run short.
      if (!rules_.delimited && inPass_ % fields_.size() != 0) {
        problems_->Add(next, "the data ends after " + Counted(inPass_ % fields_.size(), "value") +
                                 " of a pass; a pass takes " + Counted(fields_.size(), "field"));
      }
      return;
    }
    if (taken_ < fields_.size()) {
      problems_->Add(next, "the data ends after " + Counted(taken_, "value") + "; the template has " +
                               Counted(fields_.size(), "field"));
    }
  }

  // A single pass has every value it takes.
  bool Done() const { return !rules_.passes && taken_ >= fields_.size(); }

 private:
  void StartPass() { inPass_ = 0; }
  void EndPass(size_t number) {
    if (inPass_ != fields_.size()) {
      problems_->Add(number, "the record has " + Counted(inPass_, "field") + "; a pass takes " +
                                 std::to_string(fields_.size()));
    }
  }

  void Quote(std::string_view line, size_t start, size_t number) {
    if (const size_t quote = UnclosedQuote(line, start, rules_.spec); quote != std::string_view::npos) {
      problems_->Add(number, "the quote at column " + std::to_string(quote + 1) +
                                 " is never closed: the rest of the line would be lost");
    }
  }

  void Utf8(std::string_view text, size_t number) {
    if (!rules_.utf8) return;
    if (const size_t bad = InvalidUtf8(text); bad != std::string_view::npos) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[bad]));
      problems_->Add(number, std::string("the byte ") + byte + " is not UTF-8");
    }
  }

  bool Value(std::string_view value, size_t number) {
    if (fields_.empty()) return false;
    if (rules_.passes) {
      // Plain data: pass after pass of as many lines as there are fields.
      const size_t index = rules_.delimited ? inPass_ : inPass_ % fields_.size();
      if (index < fields_.size()) CheckValue(fields_[index], index + 1, value, number);
      ++inPass_;
      return true;
    }
    if (taken_ >= fields_.size()) {
      problems_->Add(number, "data left after the template's last field");
      return false;
    }
    CheckValue(fields_[taken_], taken_ + 1, value, number);
    ++taken_;
    return true;
  }

  // One value against the field it fills.
  void CheckValue(const TemplateField& field, size_t number, std::string_view value, size_t line) {
    if (!field.numeric) return;
    size_t width = field.width;
    size_t (*measure)(std::string_view) = rules_.utf8 ? DisplayColumns : nullptr;
    const std::string_view rest = PassCodes(value, &width, measure, [](std::string_view) {});
    const std::string_view figure = NumberFigure(rest);
    const char* wrong = !IsNumberText(rest)                                   ? " is not a number"
                        : (measure ? measure(figure) : figure.size()) > width ? " is longer than the field"
                                                                              : nullptr;
    if (wrong == nullptr) return;  // the usual case costs no text
    problems_->Add(line, "field " + std::to_string(number) + " (number, " + std::to_string(field.width) +
                             " wide): " + Shown(rest) + wrong);
  }

  const DataRules& rules_;
  const std::vector<TemplateField>& fields_;
  Problems* problems_;
  size_t taken_ = 0;   // values taken by a single pass
  size_t inPass_ = 0;  // values of the current pass (plain data: of all passes)
};

}  // namespace

std::string Counted(size_t n, const std::string& what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

bool IsNumberText(std::string_view value) {
  size_t i = value.find_first_not_of(' ');
  if (i == std::string_view::npos) return true;
  const size_t end = value.find_last_not_of(' ') + 1;
  if (value[i] == '+' || value[i] == '-') ++i;
  bool digits = false, point = false, digitBefore = false;
  for (; i < end; ++i) {
    const char c = value[i];
    if (c >= '0' && c <= '9') {
      digits = digitBefore = true;
    } else if (c == ',' && digitBefore && !point && i + 1 < end && value[i + 1] >= '0' && value[i + 1] <= '9') {
      digitBefore = false;
    } else if (c == '.' && !point) {
      point = true;
      digitBefore = false;
    } else {
      return false;
    }
  }
  return digits;
}

std::vector<TemplateField> TemplateFields(const dos::LocatedFile& templ, const std::string& name, char alpha,
                                          char numeric, Reporter& reporter) {
  dos::TextReader reader;
  if (dos::ErrorCode error = reader.Open(templ)) reporter.RuntimeError(error, name);
  std::vector<TemplateField> fields;
  bool inRun = false;
  for (std::string_view chunk = reader.Peek(); !chunk.empty(); chunk = reader.Peek()) {
    const char* p = chunk.data();
    const char* const end = p + chunk.size();
    while (p != end) {
      if (!inRun) {
        p = dos::FindEither(p, end, alpha, numeric);
        if (p == end) break;
        fields.push_back({0, *p == numeric && numeric != alpha});
        inRun = true;
      }
      const char* runEnd = dos::FindNeither(p, end, alpha, numeric);
      fields.back().width += static_cast<size_t>(runEnd - p);
      p = runEnd;
      if (p != end) inRun = false;
    }
    reader.Consume(chunk.size());
  }
  if (dos::ErrorCode error = reader.Error()) reporter.RuntimeError(error, reader.Name());
  (void)reader.Close();  // a reader's failed close loses nothing
  return fields;
}

StrictReport CheckData(const JobSettingsRecord& job, const std::vector<TemplateField>& fields,
                       const dos::LocatedFile& data, const std::string& dataName, Reporter& reporter) {
  Problems problems(dataName);
  dos::TextReader reader;
  if (dos::ErrorCode error = reader.Open(data)) reporter.RuntimeError(error, dataName);
  // As the merge reads it: a byte-order mark makes the data UTF-8.
  const bool mark = TakeByteOrderMark(&reader);
  DataRules rules;
  rules.delimited = job.UseDelimitedFile;
  rules.passes = job.RepeatTemplate;
  rules.utf8 = mark || job.Encoding == DataEncoding::kUtf8;
  rules.standardQuotes = job.Quotes == QuoteStyle::kStandard;
  rules.records = !ReadsDosRecords(job, rules.utf8);
  rules.maxLine = rules.utf8 ? kUtf8MaxValue : kDosMaxValue;
  rules.spec.TextDelimiter = job.TextDelimiter;
  rules.spec.FieldDelimiter = job.FieldDelimiter;
  DataWalk walk(rules, fields, &problems);
  size_t lines = 0;
  if (rules.delimited && rules.standardQuotes) {
    RecordReader records(&reader, RecordRules{job.Quotes, job.TextDelimiter, job.FieldDelimiter, rules.utf8}, reporter);
    if (job.SkipHeader) (void)records.NextRecord();
    walk.Records(&records);
    lines = records.Line();
  } else {
    // One character more than a data line holds, so that a longer line shows.
    reader.SetLineLimit(rules.maxLine + 1);
    std::string_view line;
    bool header = job.SkipHeader;
    while (!reader.Eof()) {
      if (dos::ErrorCode error = reader.ReadLine(&line)) reporter.RuntimeError(error, reader.Name());
      ++lines;
      // The header is the first line, or the first record (a line holding something).
      if (header && (!rules.delimited || !line.empty())) {
        header = false;
        continue;
      }
      // Left-over lines with nothing on them lose nothing.
      if (walk.Done() && line.empty()) continue;
      if (!walk.Line(line, lines)) break;
    }
    ++lines;
  }
  if (dos::ErrorCode error = reader.Error()) reporter.RuntimeError(error, reader.Name());
  (void)reader.Close();
  walk.End(lines);
  return problems.Take();
}

namespace {

// A pipe can be read once (standard input, a FIFO, the shell's <(...)): a
// check that reads it first keeps a copy.
void SpoolReadOnce(dos::LocatedFile* file, const std::string& name, dos::SpooledInput* spool, Reporter& reporter) {
  if (file->device() != dos::DeviceKind::kConsole && !file->IsSpecialNode()) return;
  std::string failed;
  if (dos::ErrorCode error = spool->Spool(*file, &failed)) reporter.RuntimeError(error, failed);
  *file = spool->Located(name);
}

}  // namespace

StrictReport CheckJobData(const JobSettingsRecord& job, dos::LocatedFile* background, dos::LocatedFile* input,
                          Spools* spools, Reporter& reporter) {
  SpoolReadOnce(background, job.BackgroundName, &spools->background, reporter);
  SpoolReadOnce(input, job.InputName, &spools->input, reporter);
  const std::vector<TemplateField> fields =
      TemplateFields(*background, job.BackgroundName, job.AlphaSubstitute, job.NumSubstitute, reporter);
  return CheckData(job, fields, *input, job.InputName, reporter);
}

}  // namespace merge
