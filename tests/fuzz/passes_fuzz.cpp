// RepeatTemplate, SkipHeader, PassSeparator, both quote styles and UTF-8
// data through the whole job run, against a small model of the rules: the
// data split into records up front, the passes as a loop over them, the
// UTF-8 widths from a list of grapheme clusters.
#include <fuzzer/FuzzedDataProvider.h>
#include <utf8proc.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "dos/cp437.h"
#include "merge/configuration.h"
#include "merge/job_settings.h"
#include "merge/program_values.h"
#include "merge/run_job.h"
#include "reference_fill.h"
#include "reference_lines.h"
#include "reference_splitter.h"
#include "support/abort_reporter.h"
#include "support/temp_drive.h"

namespace {

testing_support::AbortReporter reporter;  // a refused job or a failed close would be a fault
const merge::ProgramPaths paths{"C:\\", "C:\\TAMLET.INI", "C:\\TAMLET.HLP"};
merge::ConfigurationRecord configuration;

testing_support::TempDrive* drive;

using Record = std::vector<std::string>;

// What a reader sees as one character. Fields are cut between clusters, so an accent stays with
// its letter.
struct Cluster {
  std::string bytes;
  size_t columns;
};

// Cuts the text into clusters without losing a byte. An "e" followed by the combining accent
// U+0301 is one cluster of three bytes and one column.
std::vector<Cluster> Clusters(const std::string& s) {
  std::vector<Cluster> out;
  utf8proc_int32_t prev = -1, state = 0;
  for (size_t i = 0; i < s.size();) {
    utf8proc_int32_t cp = -1;
    utf8proc_ssize_t n = 1;
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      cp = static_cast<unsigned char>(s[i]);
    } else {
      n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(s.data() + i),
                           static_cast<utf8proc_ssize_t>(s.size() - i), &cp);
      // A byte that isn't valid UTF-8 stands alone: with cp at -1 it joins nothing before it, and
      // as prev it lets nothing join after it.
      if (n <= 0) cp = -1, n = 1;
    }
    // The test also takes in -1, so invalid bytes count one column, as do ASCII control
    // characters. Other code points can have no width.
    const size_t width = cp < 0x80 ? 1 : static_cast<size_t>(std::max(0, utf8proc_charwidth(cp)));
    // Two ASCII characters are kept apart here, since the grapheme rules alone would make CR LF
    // one cluster.
    const bool joins = prev >= 0 && cp >= 0 && (prev >= 0x80 || cp >= 0x80) &&
                       !utf8proc_grapheme_break_stateful(prev, cp, &state);
    if (!joins) {
      out.push_back({"", 0});
      state = 0;
    }
    out.back().bytes.append(s, i, static_cast<size_t>(n));
    out.back().columns += width;
    prev = cp;
    i += static_cast<size_t>(n);
  }
  return out;
}

// Text enclosed in a pair of "@" is copied without counting towards the width, while the text
// before it does count. For "AB@x@CDE" in a text field of width 4, "AB@x@" is copied, two columns
// remain and the result is "AB@x@CD"; a numeric field gives "AB@x@DE".
std::string FillUtf8(std::string value, size_t width, bool numeric, const std::string& pad) {
  std::string out;
  for (size_t first; (first = value.find('@')) != std::string::npos;) {
    const size_t second = value.find('@', first + 1);
    // An "@" without a partner is ordinary text.
    if (second == std::string::npos) break;
    size_t prefix = 0;
    for (const Cluster& c : Clusters(value.substr(0, first))) prefix += c.columns;
    out += value.substr(0, second + 1);
    // The prefix is copied whole even when it is wider than the field; the minimum keeps the
    // unsigned width from wrapping below 0.
    width -= std::min(width, prefix);
    value.erase(0, second + 1);
  }
  const std::vector<Cluster> clusters = Clusters(value);
  std::string kept;
  size_t used = 0;
  if (numeric) {
    // Numeric fields keep their right end. The loop stops at the first cluster that doesn't fit,
    // so two clusters of two columns in a width of 3 leave one of them and one blank. Those blanks
    // are spaces, whatever the pad character.
    for (size_t k = clusters.size(); k > 0 && used + clusters[k - 1].columns <= width; --k) {
      kept = clusters[k - 1].bytes + kept;
      used += clusters[k - 1].columns;
    }
    return out + std::string(width - used, ' ') + kept;
  }
  for (size_t k = 0; k < clusters.size() && used + clusters[k].columns <= width; ++k) {
    kept += clusters[k].bytes;
    used += clusters[k].columns;
  }
  out += kept;
  // Counts columns, not bytes: pad is one character that may take several bytes in UTF-8.
  for (; used < width; ++used) out += pad;
  return out;
}

// The spreadsheet rule over the whole text.
std::vector<Record> StandardRecords(const std::string& t, char quote, char separator) {
  std::vector<Record> records;
  size_t i = 0;
  while (i < t.size()) {
    // Blank lines make no record, so they neither start a pass nor count as the header.
    if (t[i] == '\r' || t[i] == '\n') {  // a line holding nothing
      i += t.compare(i, 2, "\r\n") == 0 ? 2 : 1;
      continue;
    }
    Record record;
    // One value per turn. A separator asks for another turn even at the end of the text, so "a,"
    // gives "a" and an empty value.
    for (bool more = true; more;) {
      std::string value;
      bool closed = true;
      // A quote opens a quoted value only as its first character, and a quote of 0 turns quoting
      // off. Inside, line ends and separators are plain text, and a doubled quote stands for one.
      if (quote != 0 && i < t.size() && t[i] == quote) {
        closed = false;
        for (++i; i < t.size(); ++i) {
          if (t[i] == quote) {
            if (i + 1 < t.size() && t[i + 1] == quote) {
              value += quote;
              ++i;
              continue;
            }
            ++i;
            closed = true;
            break;
          }
          value += t[i];
        }
      }
      more = false;
      // Text between the closing quote and the separator is added to the value, so "\"ab\"cd"
      // reads as abcd. A quote left open has already taken the rest of the text, which ends the
      // record.
      if (closed) {
        while (i < t.size() && t[i] != separator && t[i] != '\r' && t[i] != '\n') value += t[i++];
        if (i < t.size() && t[i] == separator) {
          ++i;
          more = true;
        } else if (i < t.size()) {
          i += t.compare(i, 2, "\r\n") == 0 ? 2 : 1;
        }
      }
      record.push_back(value);
    }
    records.push_back(record);
  }
  return records;
}

std::vector<Record> DosRecords(const std::string& t, char quote, char separator, size_t limit) {
  std::vector<Record> records;
  fuzz_reference::Lines lines(t, limit);
  fuzz_reference::Splitter split{quote, separator, false, 0};
  while (!lines.AtEnd()) {
    const std::string line = lines.Next();
    if (line.empty()) continue;
    Record record;
    for (size_t at = 0; at != std::string::npos;) {
      const auto scan = split.ScanField(line, at);
      // A scan that finds nothing still adds an empty value and ends the line, so each record
      // holds at least one value.
      record.push_back(scan.found ? scan.text : "");
      at = scan.found ? scan.after : std::string::npos;
    }
    records.push_back(record);
  }
  return records;
}

std::string Model(const merge::JobSettingsRecord& job, const std::string& templ, std::string data) {
  bool utf8 = job.Encoding == merge::DataEncoding::kUtf8;
  // The mark at the start switches to UTF-8 even if the job says otherwise. This must come before
  // limit is chosen, which depends on it.
  if (data.starts_with("\xEF\xBB\xBF")) {
    data.erase(0, 3);
    utf8 = true;
  }
  data = fuzz_reference::UpToCtrlZ(data);
  const size_t limit = utf8 ? 65536 : 255;  // inputs stay far shorter than the UTF-8 limit
  // Holds one record per pass for delimited data, but one line per entry otherwise; those lines
  // are handed out through the counter line, as many per pass as the template has fields.
  std::vector<Record> passes;
  if (job.UseDelimitedFile) {
    passes = job.Quotes == merge::QuoteStyle::kStandard ? StandardRecords(data, job.TextDelimiter, job.FieldDelimiter)
                                                         : DosRecords(data, job.TextDelimiter, job.FieldDelimiter, limit);
    // StandardRecords knows no limit, so its values are cut here, by bytes.
    for (Record& r : passes) {
      for (std::string& v : r) v = v.substr(0, limit);
    }
    if (job.SkipHeader && !passes.empty()) passes.erase(passes.begin());
  } else {
    fuzz_reference::Lines lines(data, limit);
    if (job.SkipHeader && !lines.AtEnd()) lines.Next();
    while (!lines.AtEnd()) passes.push_back({lines.Next()});  // regrouped per pass below
  }
  const std::string pad = dos::Cp437TextToUtf8(std::string(1, job.PadCharacter));
  const std::string t = fuzz_reference::UpToCtrlZ(templ);
  size_t line = 0;
  // Fills the template once. With a null record the values come from the lines, and line keeps its
  // place for the next pass.
  auto pass = [&](const Record* record, size_t* fields) {
    std::string out;
    size_t taken = 0;
    auto next = [&]() -> std::string {
      // A short record or the end of the lines gives empty values. Values left over in a record
      // are dropped, as the next pass takes the next record.
      if (record) return taken < record->size() ? (*record)[taken++] : "";
      return line < passes.size() ? passes[line++][0] : "";
    };
    auto fill = [&](size_t width, bool numeric) {
      ++*fields;
      const std::string v = next();
      out += utf8 ? FillUtf8(v, width, numeric, pad) : fuzz_reference::FillBytes(v, width, numeric, job.PadCharacter);
    };
    bool inRun = false, numeric = false;
    size_t width = 0;
    // UTF-8 data: the markers stand in the template in UTF-8.
    const std::string alpha = utf8 ? dos::Cp437TextToUtf8(std::string(1, job.AlphaSubstitute))
                                   : std::string(1, job.AlphaSubstitute);
    const std::string num = utf8 ? dos::Cp437TextToUtf8(std::string(1, job.NumSubstitute))
                                 : std::string(1, job.NumSubstitute);
    // A marker may be several bytes long in UTF-8, so i moves by its length while the width grows
    // by one. The text marker is tried first and wins if both are the same.
    for (size_t i = 0; i < t.size();) {
      const bool isAlpha = t.compare(i, alpha.size(), alpha) == 0;
      const bool isNum = !isAlpha && t.compare(i, num.size(), num) == 0;
      if (isAlpha || isNum) {
        if (inRun) {
          ++width;
        } else {
          inRun = true;
          width = 1;
          numeric = isNum;
        }
        i += isAlpha ? alpha.size() : num.size();
      } else {
        if (inRun) fill(width, numeric);
        inRun = false;
        out += t[i++];
      }
    }
    if (inRun) fill(width, numeric);
    return out;
  };
  std::string out = job.PreFileCode;
  for (size_t k = 0;; ++k) {
    // Tested before the first pass too: without data the template isn't written at all, just the
    // opening and closing codes.
    const bool more = job.UseDelimitedFile ? k < passes.size() : line < passes.size();
    if (!more) break;
    if (k > 0) out += job.PassSeparator;
    size_t fields = 0;
    out += pass(job.UseDelimitedFile ? &passes[k] : nullptr, &fields);
    // A template without fields uses no lines, so line would never move on and the loop would not
    // end. It is written once, whatever the data.
    if (fields == 0) break;
  }
  if (!job.PostFileCode.empty()) out += "\r\n" + job.PostFileCode;
  return out;
}

// 160 of the 256 choices give the usual character, the others one from the list: 200 with a list
// of five gives 200 % 5 = 0, its first. The lists for the two markers overlap, so that both can be
// the same character.
char Pick(FuzzedDataProvider& input, char usual, const char* others) {
  const uint8_t choice = input.ConsumeIntegral<uint8_t>();
  const std::string list(others);
  return choice < 160 || list.empty() ? usual : list[choice % list.size()];
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static testing_support::TempDrive tempDrive;
  drive = &tempDrive;
  merge::SetConfigurationDefaults(&configuration, paths.ProgramDirectory);
  configuration.UseActivityLog = false;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  merge::JobSettingsRecord job;
  merge::NewJob(&job, configuration, paths.ProgramDirectory);
  // Fixed, as Model knows no other mode; it would be wrong for a job that fills the template just
  // once.
  job.RepeatTemplate = true;
  job.UseDelimitedFile = input.ConsumeBool();
  job.SkipHeader = input.ConsumeBool();
  job.Quotes = input.ConsumeBool() ? merge::QuoteStyle::kStandard : merge::QuoteStyle::kDos;
  job.Encoding = input.ConsumeBool() ? merge::DataEncoding::kUtf8 : merge::DataEncoding::kCp437;
  job.AlphaSubstitute = Pick(input, '*', "#a\x01\xDB\x9C");
  job.NumSubstitute = Pick(input, '#', "*b\xDB\xB0");
  job.PadCharacter = Pick(input, ' ', ".\xB0\xDB\x01");
  job.TextDelimiter = Pick(input, '"', "'\0");
  job.FieldDelimiter = Pick(input, ',', ";\t |");
  job.PassSeparator = input.ConsumeRandomLengthString(8);
  job.PreFileCode = input.ConsumeRandomLengthString(8);
  job.PostFileCode = input.ConsumeRandomLengthString(8);
  const std::string templ = input.ConsumeRandomLengthString(512);
  const std::string values = input.ConsumeRemainingBytesAsString();
  drive->Write("T.TXT", templ);
  drive->Write("D.TXT", values);
  job.BackgroundName = "C:\\T.TXT";
  job.InputName = "C:\\D.TXT";
  job.OutputName = "C:\\O.TXT";
  if (!merge::RunJob(job, configuration, paths, reporter).completed()) std::abort();
  if (drive->Read("O.TXT") != Model(job, templ, values)) std::abort();
  return 0;
}
