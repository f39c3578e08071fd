// The merge of a job's opened template and data: the template once, as on
// DOS, or one pass after another while data remains (RepeatTemplate), into
// one output or into one file per record.
#pragma once
#include <functional>
#include <string>

#include <cstddef>

#include "dos/located_file.h"
#include "dos/textfile.h"
#include "merge/job_outcome.h"
#include "merge/job_reporter.h"
#include "merge/job_settings.h"
#include "merge/reporter.h"

namespace merge {

// Told the number of template passes a running job has finished; may be empty.
using ProgressSink = std::function<void(size_t passes)>;

// What a running job logs and tells through: its reporter, which keeps the
// activity log, and the progress sink.
struct JobContext {
  JobReporter& reporter;
  const ProgressSink& progress;

  void Log(const std::string& message) const;
  // Logs the reason a job does not run (or stops) and refuses it through the reporter.
  void Refuse(const std::string& message) const;
};

// The reason an output file may not be made (the checks of a job's output),
// or empty.
using OutputCheck = std::function<std::string(const std::string& name, const dos::LocatedFile& file)>;

// Writes the job's output (`output` located from OutputName) from the
// opened readers; `background` is the template, read again for each pass
// when it is too long to keep, and closes the readers. Answers how the job
// ended: refused when a numbered output may not be made, failed when an
// output could not be closed (told already).
JobOutcome MergeJob(const JobSettingsRecord& job, const dos::LocatedFile& background,
                    const dos::LocatedFile& output, dos::TextReader* templ, dos::TextReader* data,
                    const OutputCheck& check, const JobContext& context);

// One file per record: OutputName whose last component holds a run of '#'.
struct NumberedName {
  std::string before, after;  // around the run
  size_t digits = 0;          // the run's length; 0 when there is none
  // The name of pass n (from 1), zero-padded; empty when n has more digits.
  std::string For(size_t n) const;
};
NumberedName FindNumberedName(const std::string& outputName);

}  // namespace merge
