// The job file (.TML): a job's settings on disk, named by its JobFileName.
#pragma once
#include <string>

#include "dos/located_file.h"
#include "merge/job_settings.h"
#include "merge/reporter.h"

namespace merge {

// Reads the job file, located as `file`, into the job; keys that are absent
// keep their value. A missing file is told and changes nothing.
void LoadJob(const dos::LocatedFile& file, JobSettingsRecord* job, Reporter& reporter);
// Writes the job to its job file, replacing any old one. False when the
// file could not be made (told; the old one is whole).
[[nodiscard]] bool SaveJob(const JobSettingsRecord& job, Reporter& reporter);

// Sets one key of the job file from "KEY=VALUE", the value read as the job
// file's line would be. False, and nothing changed, when KEY is no key of
// the job file. `takes`, when given, gets ValuesTaken of the value.
[[nodiscard]] bool SetJobKey(const std::string& setting, JobSettingsRecord* job, std::string* takes = nullptr);

}  // namespace merge
