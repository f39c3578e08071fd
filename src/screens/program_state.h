// The merge program's records for the run: the paths fixed at start-up, the
// configuration and the current job. The screens edit them and batch mode
// runs its jobs from them; the merge engine gets them as arguments.
#pragma once
#include "merge/config_file.h"
#include "merge/configuration.h"
#include "merge/job_settings.h"
#include "merge/program_values.h"
#include "screens/box_reporter.h"

namespace screens {

extern merge::ProgramPaths Paths;
extern merge::ConfigurationRecord Configuration;  // zero-filled until read
extern merge::JobSettingsRecord JobSettings;

// Where the engine's messages go in the menus (and outside them, when no
// job is running): message boxes.
BoxReporter& Boxes();

// TAMLET.INI (Paths.ConfigFileName) into Configuration and back.
void ReadConfiguration(bool create = true);  // see merge::ConfigFile::Read
void WriteConfiguration();
void WriteConfigurationAtEnd();

// JobSettings reset to the new-job defaults of Configuration.
void NewJob();

}  // namespace screens
