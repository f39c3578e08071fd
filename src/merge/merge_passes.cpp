/*
 * Runs a job's template against its data, once or pass after pass, and brackets each output with
 * the job's codes before and after. MergeJob drives it: a ValueSource supplies the values,
 * PassTemplate gives the same template text to every pass, and Finish ends an output. The
 * ValueSource lives through all passes, so each goes on in the data where the one before stopped.
 * An output is closed before the next is created, as one OutputFile serves them all.
 */
#include "merge/merge_passes.h"

#include <string_view>

#include "merge/output_file.h"
#include "merge/template_merge.h"
#include "merge/value_source.h"

namespace merge {

namespace {

// A template up to this size is read once for all passes; a longer one is
// read again from its file for each pass, so memory stays small.
constexpr size_t kHeldTemplate = 1024 * 1024;

// The template for pass after pass.
class PassTemplate {
 public:
  // Reads ahead to learn whether the template fits in memory. The size is tested before a chunk is
  // added, so a template of exactly kHeldTemplate bytes is still held. One byte more drops the
  // text and reopens the file, leaving the reader at the start for the first pass.
  PassTemplate(dos::TextReader* templ, const dos::LocatedFile& file, const std::string& name, Reporter& reporter)
      : templ_(templ), file_(file), name_(name), reporter_(reporter) {
    for (std::string_view chunk = templ->Peek(); !chunk.empty(); chunk = templ->Peek()) {
      if (text_.size() + chunk.size() > kHeldTemplate) {
        held_ = false;
        text_.clear();
        Reopen();
        return;
      }
      text_.append(chunk);
      templ->Consume(chunk.size());
    }
    if (dos::ErrorCode error = templ->Error()) reporter_.RuntimeError(error, templ->Name());
  }

  size_t Merge(ValueSource* values, OutputFile* out, const Markers& markers) {
    if (held_) return MergeText(text_, values, out, markers);
    // The first pass finds the reader at the start, as the constructor left it; later passes find
    // it where the pass before ended, and must reopen.
    if (used_) Reopen();
    used_ = true;
    return MergeTemplate(templ_, values, out, markers, reporter_);
  }

 private:
  void Reopen() {
    (void)templ_->Close();  // a reader's close loses nothing
    if (dos::ErrorCode error = templ_->Open(file_)) reporter_.RuntimeError(error, name_);
  }

  dos::TextReader* templ_;
  // File and name are references to the caller's objects, which must live as long as the passes.
  const dos::LocatedFile& file_;
  const std::string& name_;
  Reporter& reporter_;
  std::string text_;
  bool held_ = true;
  bool used_ = false;
};

void Begin(OutputFile* out, const JobSettingsRecord& job) {
  if (!job.PreFileCode.empty()) out->Write(job.PreFileCode);
}

void CloseReaders(dos::TextReader* templ, dos::TextReader* data, Reporter& reporter) {
  // A reader's failed close loses nothing; the user has been told.
  (void)ReportClose(templ->Close(), reporter);
  (void)ReportClose(data->Close(), reporter);
}

// Ends an output, after the readers when they are given (the order of DOS);
// a failure when its close failed (told by the close, logged here).
JobOutcome Finish(OutputFile* out, const JobSettingsRecord& job, const std::string& name, const JobContext& context,
                   dos::TextReader* templ = nullptr, dos::TextReader* data = nullptr) {
  if (!job.PostFileCode.empty()) {
    out->Write("\r\n");
    out->Write(job.PostFileCode);
  }
  // The readers come as a pair: data is used whenever templ is given. Numbered outputs leave both
  // out, since the next pass still reads from them.
  if (templ) CloseReaders(templ, data, context.reporter);
  if (out->Close()) return {};
  JobOutcome failure = JobOutcome::Failed("The output file " + name + " could not be closed!");
  context.Log(failure.message);
  return failure;
}

JobOutcome Refused(const std::string& message, const JobContext& context) {
  context.Refuse(message);
  return JobOutcome::Refused(message);
}

void Passed(size_t passes, const JobContext& context) {
  if (context.progress) context.progress(passes);
}

}  // namespace

void JobContext::Log(const std::string& message) const { reporter.Log(message); }

void JobContext::Refuse(const std::string& message) const {
  Log(message);
  reporter.Refuse(message);
}

std::string NumberedName::For(size_t n) const {
  std::string number = std::to_string(n);
  // With three digits, 7 becomes "007" and 999 still fits, but 1000 gives an empty name; without
  // this test the subtraction below would wrap around.
  if (number.size() > digits) return {};
  return before + std::string(digits - number.size(), '0') + number + after;
}

NumberedName FindNumberedName(const std::string& outputName) {
  NumberedName name;
  // A '#' in a directory or drive part does not count, and only the first run of the last
  // component does: "A#\R##.TXT" gives before "A#\R", two digits and after ".TXT".
  const size_t base = outputName.find_last_of("\\/:");
  const size_t first = outputName.find('#', base == std::string::npos ? 0 : base + 1);
  if (first == std::string::npos) return name;
  const size_t end = outputName.find_first_not_of('#', first);
  name.before = outputName.substr(0, first);
  name.after = end == std::string::npos ? std::string() : outputName.substr(end);
  name.digits = (end == std::string::npos ? outputName.size() : end) - first;
  return name;
}

JobOutcome MergeJob(const JobSettingsRecord& job, const dos::LocatedFile& background,
                    const dos::LocatedFile& output, dos::TextReader* templ, dos::TextReader* data,
                    const OutputCheck& check, const JobContext& context) {
  ValueSource values(data, job, context.reporter);
  const Markers markers{job.AlphaSubstitute, job.NumSubstitute, job.PadCharacter,
                        job.Overflow == NumberOverflow::kStars};
  const OutputFile::Log log = [&context](const std::string& message) { context.Log(message); };
  OutputFile out(context.reporter);
  if (!job.RepeatTemplate) {
    out.Create(output, job.OutputName, log);
    Begin(&out, job);
    MergeTemplate(templ, &values, &out, markers, context.reporter);
    Passed(1, context);
    return Finish(&out, job, job.OutputName, context, templ, data);
  }
  PassTemplate passes(templ, background, job.BackgroundName, context.reporter);
  const NumberedName numbered = FindNumberedName(job.OutputName);
  if (numbered.digits == 0) {
    // Created ahead of the first StartPass, so data without a record still leaves an output,
    // holding just the job's codes. Numbered outputs are created inside their loop, and such data
    // makes none.
    out.Create(output, job.OutputName, log);
    Begin(&out, job);
    // A template without fields takes nothing: its one pass is the last.
    for (size_t pass = 0; values.StartPass(); ++pass) {
      // Written only once StartPass has found another pass, so no separator follows the last one.
      if (pass > 0) out.Write(job.PassSeparator);
      const size_t fields = passes.Merge(&values, &out, markers);
      Passed(pass + 1, context);
      if (fields == 0) break;
    }
    return Finish(&out, job, job.OutputName, context, templ, data);
  }
  for (size_t pass = 1; values.StartPass(); ++pass) {
    const std::string name = numbered.For(pass);
    if (name.empty()) {
      return Refused("The output file " + job.OutputName + " has no room for the number " +
                         std::to_string(pass) + "!",
                     context);
    }
    const dos::LocatedFile file = dos::Locate(name);
    // Each numbered name is known only now, so it is checked here, before Create can replace a
    // file. A refusal leaves the files of earlier passes in place, as they are closed already.
    if (std::string refusal = check(name, file); !refusal.empty()) return Refused(refusal, context);
    out.Create(file, name, log);
    Begin(&out, job);
    const size_t fields = passes.Merge(&values, &out, markers);
    Passed(pass, context);
    if (JobOutcome failure = Finish(&out, job, name, context); !failure.completed()) return failure;
    if (fields == 0) break;
  }
  CloseReaders(templ, data, context.reporter);
  return {};
}

}  // namespace merge
