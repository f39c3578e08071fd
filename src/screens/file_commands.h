// The main menu's job file commands.
#pragma once

namespace screens {

// A new job from the defaults, in the job settings dialog.
void CreateJobFile();
// A job file picked in " File Open ", in the job settings dialog.
void OpenJobFile();
// A job file picked in " File Delete ", erased after " Delete File? ".
void DeleteJobFile();

}  // namespace screens
