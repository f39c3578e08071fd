/*
 * Asks for a Windows directory in a small modal dialog that starts with a default path. The entry
 * field edits a local string, which the loop checks on each Ok and copies into the answer once it
 * names an existing directory.
 */
#include "installer/windows_path.h"

#include "dialogs/dialog_setup.h"
#include "dialogs/message_box.h"
#include "dialogs/palettes.h"
#include "dos/file_exists.h"
#include "installer/install_boxes.h"
#include "kit/dialog_controls.h"
#include "kit/modal_dialog.h"

namespace installer {

namespace {

// Column 0 centres a text on its row.
void AddCentredText(kit::Dialog& d, int row, const std::string& text) {
  d.Emplace<kit::StaticText>(row, 0, text);
}

}  // namespace

std::string DefaultWindowsDirectory(WindowsDirectoryKind kind, bool os2Session) {
  const std::string windows = os2Session ? "C:\\OS2\\MDOS\\WINOS2" : "C:\\WINDOWS";
  // For the system directory in an OS/2 session this gives C:\OS2\MDOS\WINOS2\SYSTEM.
  return kind == WindowsDirectoryKind::kWindows ? windows : windows + "\\SYSTEM";
}

WindowsAnswer AskWindowsDirectory(WindowsDirectoryKind kind, bool os2Session) {
  // Declared before the dialog because the entry field works on it through a pointer, so it must
  // outlive the field.
  std::string directory = DefaultWindowsDirectory(kind, os2Session);
  kit::Dialog d({20, 9, 61, 17}, dialogs::GreyPalette.colors);
  dialogs::InitDialog(d, dialogs::GreyPalette, " Enter Windows Path ", true,
                      kInstallExplodeDelay, false, false);
  AddCentredText(d, 2, kind == WindowsDirectoryKind::kWindows
                           ? "Enter the path to your Windows"
                           : "Enter the path to your WINDOWS\\SYSTEM");
  AddCentredText(d, 3, "sub-directory, or press ENTER");
  AddCentredText(d, 4, "to accept the default directory.");
  d.Emplace<kit::StringField>(kit::Prompt{"Enter &Path:", 6, 3}, 6, 15, 26, 127, '!', &directory);
  d.Emplace<kit::PushButton>(8, 12, 8, "O&k", kit::kCmdSelect, true);
  d.Emplace<kit::PushButton>(8, 23, 8, "&Cancel", kit::kCmdQuit, false);
  d.Draw();

  // Starts out as cancelled, so leaving the loop without an accepted path needs no further
  // assignment.
  WindowsAnswer answer;
  for (;;) {
    const int command = d.Process();
    if (command == kit::kCmdSelect) {
      if (dos::IsValidDirectory(directory)) {
        answer = {false, directory};
        break;
      }
      // The loop then returns to the same dialog, so the user can correct the path.
      dialogs::OkBox(" Error! ", "Path does not exist!");
    } else if (command == kit::kCmdQuit || command == kit::kCmdError) {
      // A dialog error counts as a cancel; without this case the loop would keep calling Process.
      break;
    }
  }
  d.Erase();
  return answer;
}

}  // namespace installer
