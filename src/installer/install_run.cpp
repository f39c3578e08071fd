/*
 * Takes an installation from the first drawing of the screen to an exit code. One InstallState
 * ties the steps together: the start directory goes in here, the dialog receives it by reference,
 * and its ProductId then picks one of two copy paths. Both paths make the destination current,
 * tell the user and return the number of failed files. Copying starts only after the dialog has
 * answered true.
 */
#include "installer/install_run.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/file_utils.h"
#include "dialogs/message_box.h"
#include "dialogs/screen_ops.h"
#include "dos/drives.h"
#include "dos/errors.h"
#include "dos/path.h"
#include "dos/path_utils.h"
#include "dos/version.h"
#include "installer/autoexec.h"
#include "installer/catalogue.h"
#include "installer/copy_loops.h"
#include "installer/install_boxes.h"
#include "installer/install_dialog.h"
#include "installer/progress_window.h"
#include "installer/start_screen.h"
#include "kit/kit.h"

namespace installer {

namespace {

// The run ends with the destination as current drive and directory.
void MakeCurrent(const std::string& path) {
  // With C:\TAMLET the second character is a colon, so drive C is selected before the directory. A
  // path without a drive letter stays on the current drive; the size test keeps the index in range
  // for a path of one character or none.
  if (path.size() >= 2 && path[1] == ':') {
    if (dos::ErrorCode err = dos::ChangeDrive(dos::UpCase(static_cast<unsigned char>(path[0])))) {
      dos::RuntimeError(err, path);
    }
  }
  // An error is reported with the path as it was passed in, not with the form stripped of its
  // backslash.
  if (dos::ErrorCode err = dos::ChangeDirectory(dos::RemoveBackslash(path))) dos::RuntimeError(err, path);
}

// Each answers how many files could not be copied.
size_t InstallProduct(const InstallState& state, StartScreen& screen, ProgressWindow& progress) {
  kit::Screen().SetCursorShape(kit::CursorShape::kHidden);
  screen.ShowInformation("INSTALL is copying the " + CatalogueRow(state.ProductId).DisplayName +
                         " program files to the drive and path that you specified.");
  progress.Draw();
  const CopyTally tally = CatalogueCopyLoop(state, progress);
  if (state.NeedsSetStatement && state.DestinationDiffers) UpdateAutoexec(state, screen);
  MakeCurrent(state.DestinationPath);
  screen.ShowInformation("");
  // Shown whatever the tally says; the count returned below is what tells the caller about failed
  // files.
  dialogs::OkBox(" Done! ", "The installation process is complete.  Select OK to exit.");
  return tally.failed;
}

// Differs from the product path in copying by directory rather than by catalogue row and in never
// touching AUTOEXEC. It doesn't draw the progress window itself, but it does erase it.
size_t InstallCollection(const InstallState& state, StartScreen& screen, ProgressWindow& progress) {
  screen.ShowInformation(
      "INSTALL is copying the program files to the drive and path that you specified.");
  kit::Screen().SetCursorShape(kit::CursorShape::kHidden);
  const CopyTally tally = DirectoryCopyLoop(state, progress);
  progress.Erase();
  // The installer itself came along with everything else. One that was
  // there before and not copied now belongs to someone else: it stays.
  if (std::find(tally.copied.begin(), tally.copied.end(), "INSTALL.EXE") != tally.copied.end()) {
    // The copied list is searched for the bare upper-case name, while erasing needs the full path:
    // C:\TAMLET gives C:\TAMLET\INSTALL.EXE.
    dialogs::EraseWithMessage(dos::AddBackslash(state.DestinationPath) + "INSTALL.EXE");
  }
  MakeCurrent(state.DestinationPath);
  screen.ShowInformation("The installation of the program is complete.");
  InstallLongBox(" Information ", "Installation is complete.  Select OK to exit.", 'C',
                 dialogs::LongBoxKind::kOk);
  return tally.failed;
}

}  // namespace

int RunInstaller() {
  InstallState state;
  state.OS2Session = dos::IsOS2Session();
  state.StartDirectory = dos::AddBackslash(dos::CurrentDirectory());
  // The source field starts as the current directory, trailing backslash included.
  state.SourcePath = state.StartDirectory;

  ProgressWindow progress;
  StartScreen screen;
  screen.Draw();
  InstallDialog dialog(state, screen);
  if (const kit::KitStatus status = dialog.Status()) {
    // The kit is shut down before printing, so that the message lands on the terminal's own screen
    // and not on the one being left.
    kit::ShutdownKit();
    std::printf("Init error: %d\n", static_cast<int>(status));
    return 1;
  }
  if (!dialog.Run()) {
    dialogs::OkBox(" Error! ", "Install process terminated!");
    dialogs::ResetScreen();
    return 1;
  }
  const size_t failed = state.ProductId == kGenericCollection
                            ? InstallCollection(state, screen, progress)
                            : InstallProduct(state, screen, progress);
  dialogs::ResetScreen();
  // The count shrinks to a flag here: one failed file and thirty both give exit code 2.
  return failed > 0 ? kFilesNotInstalled : 0;
}

}  // namespace installer
