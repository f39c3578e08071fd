// A job's settings: what the merge of one job works on.
#pragma once
#include <cstdint>
#include <string>

namespace merge {

struct ConfigurationRecord;

// How data bytes are measured: one column each, or as UTF-8 in display columns.
enum class DataEncoding : uint8_t { kCp437, kUtf8 };
// How quoted delimited fields are read: the DOS rule (a field ends at the
// next quote, within its line) or the spreadsheet one (doubled quotes, line
// ends inside quotes).
enum class QuoteStyle : uint8_t { kDos, kStandard };
// A number too wide for its field: its last characters kept (as on DOS), or
// the field filled with '*', so that no digit or sign goes missing unseen.
enum class NumberOverflow : uint8_t { kCut, kStars };

struct JobSettingsRecord {
  char AlphaSubstitute = 0;
  std::string BackgroundName;
  std::string Description1;
  char FieldDelimiter = 0;
  std::string InputName;
  char NumSubstitute = 0;
  std::string OutputName;
  char PadCharacter = 0;
  std::string PostFileCode;
  std::string PreFileCode;
  std::string JobFileName;  // where these settings belong; never stored in the file
  char TextDelimiter = 0;
  bool UseDelimitedFile = false;
  // Keys of this platform; a job without them merges as on DOS.
  bool RepeatTemplate = false;  // one pass of the template after another while data remains
  std::string PassSeparator;    // written between two passes
  bool SkipHeader = false;      // the first record (or line) is not data
  DataEncoding Encoding = DataEncoding::kCp437;
  QuoteStyle Quotes = QuoteStyle::kDos;
  bool StrictData = false;  // the data is checked against the template before anything is written
  NumberOverflow Overflow = NumberOverflow::kCut;

  bool operator==(const JobSettingsRecord&) const = default;
};

// Resets the job to the new-job defaults of the configuration, named
// programDirectory + "UNTITLED.TML".
void NewJob(JobSettingsRecord* job, const ConfigurationRecord& configuration,
            const std::string& programDirectory);

}  // namespace merge
