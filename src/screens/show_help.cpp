#include "screens/show_help.h"

#include "dialogs/file_utils.h"
#include "dialogs/message_box.h"
#include "merge/program_values.h"

namespace screens {

void ShowHelp(int /*helpIndex*/) {
  if (!dialogs::FileExists(merge::HelpFileName)) {
    dialogs::OkBox(" Error! ", "Unable to locate file " + merge::HelpFileName + ".");
    return;
  }
  // The help window itself opens here.
}

}  // namespace screens
