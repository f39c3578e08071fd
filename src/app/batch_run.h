// Batch mode: the jobs named on the command line, run one after another, or
// the one job its options make.
#pragma once
#include <string>
#include <vector>

#include "app/options.h"
#include "merge/configuration.h"
#include "merge/program_values.h"

namespace app {

// A job of the command line that did not run (or stopped), and why.
struct SkippedJob {
  std::string jobFileName;  // empty for the job the options make
  std::string reason;
  std::vector<std::string> details;  // the strict report, said before the reason
};

struct BatchOutcome {
  std::vector<SkippedJob> skipped;
  int exitCode = 0;  // that of the first failure: 2 for a skipped job, N for Runtime error N (-k)
};

// The job file an argument names: a full DOS path, cut to 8.3, its
// extension made ".TML" ("job1" in C:\WORK is C:\WORK\JOB1.TML).
std::string JobFileNameOf(const std::string& argument);

// Why the first --set that is no job key, or gives a key none of its values,
// is refused ("unknown job key 'X' in --set"), or empty.
std::string RefusedSetting(const CommandLine& line);

// Runs the job file of every job name in order (its extension made ".TML")
// with the configuration, the options' files and settings over what each
// says; without job names, the one job the options make from the
// configuration's defaults. A missing job file, template or data file is
// only logged. With -k a runtime error ends its job only.
BatchOutcome RunBatch(const CommandLine& line, const merge::ConfigurationRecord& configuration,
                      const merge::ProgramPaths& paths);
// The report lines and one line per skipped job on standard error.
void ReportSkippedJobs(const std::vector<SkippedJob>& skipped);

}  // namespace app
