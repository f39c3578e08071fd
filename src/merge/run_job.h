// The merge of one job.
#pragma once
#include <string>

#include "dos/located_file.h"
#include "merge/configuration.h"
#include "merge/job_settings.h"
#include "merge/program_values.h"
#include "merge/reporter.h"
#include "merge/merge_passes.h"

namespace merge {

// "names two host files: <host path> and <host path>" for a name that two
// host files share, empty for any other.
std::string SharedNameText(const dos::LocatedFile& file);

// Fills the job's template into its output file. A missing file, a name two
// host files share, or an output that is the template, the data file, the
// activity log or the configuration file, is logged and refused (through
// the reporter) and nothing is opened. Answers that refusal, or the failure
// when the output could not be closed (told by the close, then logged);
// empty when the job ran. `progress` may be empty.
std::string RunJob(const JobSettingsRecord& job, const ConfigurationRecord& configuration,
                   const ProgramPaths& paths, Reporter& reporter, const ProgressSink& progress = {});

}  // namespace merge
