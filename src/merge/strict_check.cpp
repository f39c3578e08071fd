#include "merge/strict_check.h"

#include <cstdio>

#include "dos/byte_scan.h"
#include "dos/errors.h"
#include "dos/textfile.h"
#include "merge/field_writer.h"
#include "merge/splitter.h"

namespace merge {

namespace {

constexpr size_t kMaxValue = 255;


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

// One value against the field it fills.
void CheckValue(const TemplateField& field, size_t number, std::string_view value, size_t line,
                Problems* problems) {
  if (!field.numeric) return;
  size_t width = field.width;
  const std::string_view rest = PassCodes(value, &width, [](std::string_view) {});
  const std::string where = "field " + std::to_string(number) + " (number, " + std::to_string(field.width) + " wide): ";
  if (!IsNumberText(rest)) {
    problems->Add(line, where + Shown(rest) + " is not a number");
  } else if (rest.size() > width) {
    problems->Add(line, where + Shown(rest) + " is longer than the field");
  }
}

// The first byte of a quote that the record never closes, or npos.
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
  DataWalk(const JobSettingsRecord& job, const std::vector<TemplateField>& fields, Problems* problems)
      : job_(job), fields_(fields), problems_(problems) {
    spec_.TextDelimiter = job.TextDelimiter;
    spec_.FieldDelimiter = job.FieldDelimiter;
  }

  // One data line; false once the template has every value it takes.
  bool Line(std::string_view line, size_t number) {
    if (line.size() > kMaxValue) {
      problems_->Add(number, "the line is longer than " + std::to_string(kMaxValue) +
                                 " characters: the rest would be lost");
      line = line.substr(0, kMaxValue);
    }
    if (!job_.UseDelimitedFile) return Value(line, number);
    DelimiterSpec spec = spec_;
    std::string_view value;
    size_t start = 0;
    ExtractField(line, 1, kMaxValue, &spec, &value);
    for (;;) {
      if (const size_t quote = UnclosedQuote(line, start, spec_); quote != std::string_view::npos) {
        problems_->Add(number, "the quote at column " + std::to_string(quote + 1) +
                                   " is never closed: the rest of the line would be lost");
      }
      if (!Value(value, number)) return false;
      if (spec.NextPosition == 0) return true;
      start = spec.NextPosition - 1u;
      NextField(line, kMaxValue, &spec, &value);
    }
  }

  // After the last line (`lines` of them).
  void End(size_t lines) {
    if (taken_ < fields_.size()) {
      problems_->Add(lines + 1, "the data ends after " + Counted(taken_, "value") + "; the template has " +
                                    Counted(fields_.size(), "field"));
    }
  }

  bool Done() const { return taken_ >= fields_.size(); }

 private:
  bool Value(std::string_view value, size_t number) {
    if (taken_ >= fields_.size()) {
      problems_->Add(number, "data left after the template's last field");
      return false;
    }
    CheckValue(fields_[taken_], taken_ + 1, value, number, problems_);
    ++taken_;
    return true;
  }

  const JobSettingsRecord& job_;
  const std::vector<TemplateField>& fields_;
  Problems* problems_;
  DelimiterSpec spec_;
  size_t taken_ = 0;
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

std::vector<TemplateField> TemplateFields(const dos::LocatedFile& templ, const std::string& name,
                                          char alpha, char numeric) {
  dos::TextReader reader;
  if (int error = reader.Open(templ)) dos::RuntimeError(error, name);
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
  if (int error = reader.Error()) dos::RuntimeError(error, reader.Name());
  (void)reader.Close();  // a reader's failed close loses nothing
  return fields;
}

StrictReport CheckData(const JobSettingsRecord& job, const std::vector<TemplateField>& fields,
                       const dos::LocatedFile& data, const std::string& dataName) {
  Problems problems(dataName);
  // One character more than a data line holds, so that a longer line shows.
  dos::TextReader reader(dos::TextReader::kBufferSize, kMaxValue + 1);
  if (int error = reader.Open(data)) dos::RuntimeError(error, dataName);
  DataWalk walk(job, fields, &problems);
  size_t lines = 0;
  std::string_view line;
  while (!reader.Eof()) {
    if (int error = reader.ReadLine(&line)) dos::RuntimeError(error, reader.Name());
    ++lines;
    // Left-over lines with nothing on them lose nothing.
    if (walk.Done() && line.empty()) continue;
    if (!walk.Line(line, lines)) break;
  }
  if (int error = reader.Error()) dos::RuntimeError(error, reader.Name());
  (void)reader.Close();
  walk.End(lines);
  return problems.Take();
}

namespace {

// A pipe can be read once: a check that reads it first keeps a copy.
void SpoolConsole(dos::LocatedFile* file, const std::string& name, dos::SpooledInput* spool) {
  if (file->device() != dos::DeviceKind::kConsole) return;
  if (int error = spool->Spool(*file)) dos::RuntimeError(error, file->Name());
  *file = spool->Located(name);
}

}  // namespace

StrictReport CheckJobData(const JobSettingsRecord& job, dos::LocatedFile* background, dos::LocatedFile* input,
                          Spools* spools) {
  SpoolConsole(background, job.BackgroundName, &spools->background);
  SpoolConsole(input, job.InputName, &spools->input);
  const std::vector<TemplateField> fields =
      TemplateFields(*background, job.BackgroundName, job.AlphaSubstitute, job.NumSubstitute);
  return CheckData(job, fields, *input, job.InputName);
}

}  // namespace merge
