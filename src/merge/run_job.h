// The merge of one job.
#pragma once
#include <optional>
#include <string>

#include "dos/located_file.h"
#include "merge/configuration.h"
#include "merge/job_outcome.h"
#include "merge/job_settings.h"
#include "merge/program_values.h"
#include "merge/reporter.h"
#include "merge/merge_passes.h"
#include "merge/strict_check.h"

namespace merge {

// "names two host files: <host path> and <host path>" for a name that two
// host files share, empty for any other.
std::string SharedNameText(const dos::LocatedFile& file);

// What a run from the command line adds to a job.
struct RunOptions {
  // Files named on the command line, in place of the job's names (whose
  // text the job then holds for its messages).
  std::optional<dos::LocatedFile> background, input, output;
  // Every check (an output that cannot be made among them, and the strict
  // data checks when the job asks for them), and nothing written: no
  // output, no log line.
  bool checkOnly = false;
  // Receives the report of a job refused because its data does not fit
  // its template (StrictData); without it the refusal names the first
  // problem.
  StrictReport* strict = nullptr;
};

// Fills the job's template into its output file. A missing file, a name two
// host files share, or an output that is the template, the data file, the
// activity log or the configuration file, is logged and refused (through
// the reporter) and nothing is opened. Answers that refusal, the failure
// when an output could not be closed (told by the close, then logged), or
// that the job completed. `progress` may be empty. With StrictData the data
// is checked against the template first, and a job whose data does not fit
// is refused so. A runtime error that ends the run is logged first.
[[nodiscard]] JobOutcome RunJob(const JobSettingsRecord& job, const ConfigurationRecord& configuration,
                                const ProgramPaths& paths, Reporter& reporter, const ProgressSink& progress = {},
                                const RunOptions& options = {});

}  // namespace merge
