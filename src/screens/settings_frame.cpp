#include "screens/settings_frame.h"

#include "dialogs/dialog_setup.h"
#include "dialogs/message_box.h"
#include "dialogs/palettes.h"
#include "kit/window.h"
#include "screens/program_state.h"

namespace screens {

bool OpenSettingsFrame(kit::Dialog& dialog, const std::string& title) {
  // Checked here so that InitDialog, which would end the program, never sees a failure.
  if (dialog.Status() != kit::kStatusOk) {
    dialogs::OkBox(" Error! ", "Could not initialize dialog box!");
    return false;
  }
  dialogs::InitDialog(dialog, dialogs::BluePalette, title, true, Configuration.ExplodeDelay,
                      true, true);
  return true;
}

}  // namespace screens
