// The job file (.TML): JobSettings on disk, named by JobSettings.JobFileName.
#pragma once
#include <string>

#include "dos/located_file.h"
#include "merge/job_settings.h"

namespace merge {

// Reads the job file into JobSettings; keys that are absent keep their value.
// A missing file is reported and changes nothing. The second form reads the
// job file's name as already located.
void LoadJob();
void LoadJob(const dos::LocatedFile& file);
// Writes JobSettings to its job file, replacing any old one. False when the
// file could not be made (reported; the old one is whole).
bool SaveJob();

// Sets one key of the job file from "KEY=VALUE", the value read as the job
// file's line would be. False, and nothing changed, when KEY is no key of
// the job file.
[[nodiscard]] bool SetJobKey(const std::string& setting, JobSettingsRecord* job);

}  // namespace merge
