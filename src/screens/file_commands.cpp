/*
 * Implements the job file commands on the shared JobSettings record: create and open first reset
 * it with NewJob and end in the job settings dialog, while delete leaves it alone.
 */
#include "screens/file_commands.h"

#include <string>

#include "dialogs/file_utils.h"
#include "dialogs/message_box.h"
#include "dialogs/palettes.h"
#include "dialogs/select_file.h"
#include "dos/located_file.h"
#include "merge/configuration.h"
#include "merge/job_file.h"
#include "merge/job_settings.h"
#include "merge/program_values.h"
#include "screens/job_settings_dialog.h"

namespace screens {
namespace {

std::string PickJobFile(const std::string& title) {
  return dialogs::SelectFile(title, merge::ProgramDirectory + "*" + merge::kJobFileExtension,
                             dialogs::GreyPalette, true, merge::Configuration.ExplodeDelay);
}

}  // namespace

void CreateJobFile() {
  merge::NewJob();
  JobSettingsDialog();
}

void OpenJobFile() {
  // Keys missing from the file keep their new-job values.
  merge::NewJob();
  // The record is already reset here, so a cancelled pick leaves a blank job name among new-job
  // values, not the previous job.
  merge::JobSettings.JobFileName = PickJobFile(" File Open ");
  if (merge::JobSettings.JobFileName.empty()) return;  // cancelled
  const dos::LocatedFile file = dos::Locate(merge::JobSettings.JobFileName);
  // A picked name that does not exist returns to the caller without a message.
  if (!dialogs::FileExists(file)) return;
  merge::LoadJob(file);
  JobSettingsDialog();
}

void DeleteJobFile() {
  const std::string name = PickJobFile(" File Delete ");
  if (!dialogs::FileExists(name)) return;
  // 1 is the first button, Yes; any other answer keeps the file.
  if (dialogs::TwoButtonBox(" Delete File? ", "Delete " + name + "?", "&Yes", "&No") == 1) {
    dialogs::EraseWithMessage(name);
  }
}

}  // namespace screens
