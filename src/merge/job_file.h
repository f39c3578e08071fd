// The job file (.TML): JobSettings on disk, named by JobSettings.JobFileName.
#pragma once

namespace merge {

// Reads the job file into JobSettings; keys that are absent keep their value.
// A missing file is reported and changes nothing.
void LoadJob();
// Writes JobSettings to its job file, replacing any old one.
void SaveJob();

}  // namespace merge
