// The merge engine against the fill rules written out plainly: any template,
// any data file and any markers, pad and delimiters give the same output, at
// every buffer size of the template and data readers and of the output (runs,
// lines, line ends and fields split across refills and flushes) and through
// the whole job run.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dos/located_file.h"
#include "dos/textfile.h"
#include "merge/configuration.h"
#include "merge/job_settings.h"
#include "merge/output_file.h"
#include "merge/program_values.h"
#include "merge/run_job.h"
#include "merge/template_merge.h"
#include "merge/value_source.h"
#include "reference_fill.h"
#include "reference_lines.h"
#include "reference_splitter.h"
#include "support/abort_reporter.h"
#include "support/temp_drive.h"

namespace {

testing_support::TempDrive* drive;
testing_support::AbortReporter reporter;  // a refused job or a failed close would be a fault
const merge::ProgramPaths paths{"C:\\", "C:\\TAMLET.INI", "C:\\TAMLET.HLP"};
merge::ConfigurationRecord configuration;

// Builds the expected output in one walk over the template, held whole in memory, so no buffer
// border can affect it. EngineMerge must match it at every buffer size.
std::string ReferenceMerge(const merge::JobSettingsRecord& job, const std::string& templ,
                           const std::string& data) {
  fuzz_reference::Lines lines(data);
  fuzz_reference::Splitter split{job.TextDelimiter, job.FieldDelimiter, false, 0};
  bool recordOpen = false;
  std::string record;
  // Without delimiters a value is a whole line. With them, the first value of a line comes from
  // Extract and later ones from Next, until split.next is 0; the call after that reads a new line.
  // A record can therefore span several passes of this lambda, and a template may use up several
  // records.
  auto nextValue = [&]() -> std::string {
    if (!job.UseDelimitedFile) return lines.Next();
    std::string value;
    if (!recordOpen) {
      record = lines.Next();
      value = split.Extract(record, 1, 255);
    } else {
      value = split.Next(record, 255);
    }
    recordOpen = split.next != 0;
    return value;
  };
  std::string out;
  bool inRun = false, numeric = false;
  size_t width = 0;
  for (char c : fuzz_reference::UpToCtrlZ(templ)) {
    // Both markers extend the same run, and the first one decides its kind: with the usual markers
    // "*##" is a text field of width 3 and "##*" a numeric one of width 3. If both markers are the
    // same character, the field is text.
    if (c == job.AlphaSubstitute || c == job.NumSubstitute) {
      if (inRun) {
        ++width;
      } else {
        inRun = true;
        width = 1;
        numeric = c == job.NumSubstitute && c != job.AlphaSubstitute;
      }
    } else if (inRun) {
      // The run's width is known only when another character arrives, so the value is fetched here
      // and that character follows it.
      out += fuzz_reference::FillBytes(nextValue(), width, numeric, job.PadCharacter) + c;
      inRun = false;
    } else {
      out += c;
    }
  }
  if (inRun) out += fuzz_reference::FillBytes(nextValue(), width, numeric, job.PadCharacter);  // filled like any other
  return out;
}

// Runs the engine on T.TXT and D.TXT, which the caller must have written. The output is closed
// before it is read back, since bytes may still be waiting in its buffer.
std::string EngineMerge(const merge::JobSettingsRecord& job, size_t templateBuffer, size_t dataBuffer,
                        size_t outputBuffer) {
  dos::TextReader templ(templateBuffer);
  dos::TextReader data(dataBuffer);
  if (templ.Open("C:\\T.TXT") != 0 || data.Open("C:\\D.TXT") != 0) std::abort();
  merge::OutputFile out(reporter, outputBuffer);
  out.Create(dos::Locate("C:\\O.TXT"), "C:\\O.TXT");
  merge::ValueSource values(&data, job, reporter);
  merge::MergeTemplate(&templ, &values, &out, {job.AlphaSubstitute, job.NumSubstitute, job.PadCharacter}, reporter);
  if (!out.Close()) std::abort();
  (void)templ.Close();  // files only read lose nothing at their close
  (void)data.Close();
  return drive->Read("O.TXT");
}

// 192 of the 256 choices give the usual character; the rest give the byte itself, 192 to 255. Two
// markers can come out the same, which is a case worth having.
char Marker(FuzzedDataProvider& input, char usual) {
  const uint8_t choice = input.ConsumeIntegral<uint8_t>();
  return choice < 192 ? usual : static_cast<char>(choice);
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
  // The order of the Consume calls decides what each input byte means. Adding or moving one
  // changes how saved inputs are read.
  FuzzedDataProvider input(data, size);
  merge::JobSettingsRecord job;
  merge::NewJob(&job, configuration, paths.ProgramDirectory);
  job.AlphaSubstitute = Marker(input, '*');
  job.NumSubstitute = Marker(input, '#');
  job.PadCharacter = Marker(input, ' ');
  job.UseDelimitedFile = input.ConsumeBool();
  job.TextDelimiter = Marker(input, '"');
  job.FieldDelimiter = Marker(input, ',');
  const size_t templateBuffer = input.ConsumeIntegralInRange<size_t>(1, 300);
  const size_t dataBuffer = input.ConsumeIntegralInRange<size_t>(1, 300);
  const size_t outputBuffer = input.ConsumeIntegralInRange<size_t>(1, 300);
  job.PreFileCode = input.ConsumeRandomLengthString(16);
  job.PostFileCode = input.ConsumeRandomLengthString(16);
  const std::string templ = input.ConsumeRandomLengthString(2048);
  const std::string values = input.ConsumeRemainingBytesAsString();
  drive->Write("T.TXT", templ);
  drive->Write("D.TXT", values);

  const std::string want = ReferenceMerge(job, templ, values);
  // One more than the template's size lets the last run hold all of it in one buffer: 10 bytes
  // give sizes 1 to 11, an empty template just 1, and from 23 bytes on the limit is 24.
  const size_t every = std::min<size_t>(templ.size() + 1, 24);
  for (size_t buffer = 1; buffer <= every; ++buffer) {
    if (EngineMerge(job, buffer, buffer, buffer) != want) std::abort();
  }
  // Here the three sizes differ, so refills and flushes don't fall in step as they do in the loop
  // above.
  if (EngineMerge(job, templateBuffer, dataBuffer, outputBuffer) != want) std::abort();

  job.BackgroundName = "C:\\T.TXT";
  job.InputName = "C:\\D.TXT";
  job.OutputName = "C:\\O.TXT";
  if (!merge::RunJob(job, configuration, paths, reporter).completed()) std::abort();
  // The line end belongs to the closing code and goes with it when that is empty; the opening code
  // gets none. "A", a merge of "B" and "C" give "AB\r\nC".
  const std::string post = job.PostFileCode.empty() ? "" : "\r\n" + job.PostFileCode;
  if (drive->Read("O.TXT") != job.PreFileCode + want + post) std::abort();
  return 0;
}
