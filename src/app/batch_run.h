// Batch mode: the jobs named on the command line, run one after another.
#pragma once
#include <string>
#include <vector>

#include "merge/configuration.h"
#include "merge/program_values.h"

namespace app {

// A job of the command line that did not run, and why.
struct SkippedJob {
  std::string jobFileName;
  std::string reason;
};

// The job file an argument names: a full DOS path, cut to 8.3, its
// extension made ".TML" ("job1" in C:\WORK is C:\WORK\JOB1.TML).
std::string JobFileNameOf(const std::string& argument);

// Runs the job file of every argument in order (its extension made ".TML")
// with the configuration; a missing job file, template or data file is only
// logged. Answers the jobs that did not run.
std::vector<SkippedJob> RunBatch(const std::vector<std::string>& arguments,
                                 const merge::ConfigurationRecord& configuration, const merge::ProgramPaths& paths);
// One line per skipped job on standard error.
void ReportSkippedJobs(const std::vector<SkippedJob>& skipped);

}  // namespace app
