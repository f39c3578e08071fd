/*
 * Creates, opens and deletes job files from the menu. Creating and opening both reset JobSettings
 * with NewJob before the job settings dialog edits it; deleting leaves JobSettings alone.
 */
#include "screens/file_commands.h"

#include <string>

#include "dialogs/file_utils.h"
#include "dialogs/message_box.h"
#include "dialogs/palettes.h"
#include "dialogs/select_file.h"
#include "dos/file_exists.h"
#include "dos/located_file.h"
#include "merge/job_file.h"
#include "merge/job_settings.h"
#include "merge/program_values.h"
#include "screens/job_settings_dialog.h"
#include "screens/program_state.h"

namespace screens {
namespace {

// The pattern is joined to ProgramDirectory with nothing between, so the directory must end in its
// own separator. An empty answer means the user cancelled.
std::string PickJobFile(const std::string& title) {
  return dialogs::SelectFile(title, Paths.ProgramDirectory + "*" + merge::kJobFileExtension,
                             dialogs::GreyPalette, true, Configuration.ExplodeDelay);
}

}  // namespace

void CreateJobFile() {
  NewJob();
  JobSettingsDialog();
}

void OpenJobFile() {
  // Keys missing from the file keep their new-job values.
  NewJob();
  // NewJob has already run, so a cancelled pick leaves a new job with no file name in JobSettings.
  JobSettings.JobFileName = PickJobFile(" File Open ");
  if (JobSettings.JobFileName.empty()) return;  // cancelled
  const dos::LocatedFile file = dos::Locate(JobSettings.JobFileName);
  if (!dos::FileExists(file)) return;
  merge::LoadJob(file, &JobSettings, Boxes());
  JobSettingsDialog();
}

void DeleteJobFile() {
  const std::string name = PickJobFile(" File Delete ");
  if (!dos::FileExists(name)) return;
  // Any answer but Yes keeps the file.
  if (dialogs::TwoButtonBox(" Delete File? ", "Delete " + name + "?", "&Yes", "&No") == dialogs::Answer::kYes) {
    dialogs::EraseWithMessage(name);
  }
}

}  // namespace screens
