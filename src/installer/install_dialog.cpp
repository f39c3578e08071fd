/*
 * Runs the form that asks for the source and destination directories, its two fields bound
 * directly to the strings in the shared InstallState. Finishing the source field selects the
 * product and, if the directory exists, unlocks the destination. OK must pass Validate, which may
 * create the destination, before Accept puts the paths into their final form. Cancel returns false
 * without undoing what was typed.
 */
#include "installer/install_dialog.h"

#include "dialogs/dialog_setup.h"
#include "dialogs/message_box.h"
#include "dialogs/palettes.h"
#include "dos/errors.h"
#include "dos/file_exists.h"
#include "dos/path_utils.h"
#include "dos/text_utils.h"
#include "installer/catalogue.h"
#include "installer/directory_path.h"
#include "installer/install_boxes.h"
#include "installer/select_product.h"
#include "kit/kit.h"

namespace installer {

namespace {

constexpr int kPathLength = 127;

// Indexed by dialog item, so the order must match the order in which the constructor adds the two
// fields and two buttons.
const char* const kHints[] = {
    "Type the drive and path where the program files are to be copied FROM.",
    "Type the drive and path where the program files should be installed TO.",
    "Press OK to begin the installation process.",
    "Press Cancel to exit from the installation process.",
};

// One host directory, however it is spelled; the forms the copy builds its
// file names from.
bool SameDirectory(const std::string& a, const std::string& b) {
  // The added "." makes each name stand for the directory itself: "C:\APPS" is compared as
  // "C:\APPS\.".
  return dos::SameHostFile(dos::AddBackslash(a) + ".", dos::AddBackslash(b) + ".");
}

}  // namespace

InstallDialog::InstallDialog(InstallState& state, StartScreen& screen)
    : state_(state), screen_(screen), dialog_({4, 18, 75, 23}, dialogs::GreyPalette.colors) {
  dialogs::InitDialog(dialog_, dialogs::GreyPalette, "", true, kInstallExplodeDelay, false, false);
  auto& source = dialog_.Emplace<kit::StringField>(
      kit::Prompt{"Enter the source drive and path........: ", 1, 2}, 1, 44, 28, kPathLength, '!',
      &state_.SourcePath);
  source.SetRequired(true);
  destination_ = &dialog_.Emplace<kit::StringField>(
      kit::Prompt{"Enter the destination drive and path...: ", 3, 2}, 3, 44, 28, kPathLength, '!',
      &state_.DestinationPath);
  destination_->SetRequired(true);
  // Locked until AfterEdit has seen a source directory that exists; nothing locks it again later.
  destination_->SetProtected(true);
  dialog_.Emplace<kit::PushButton>(5, 26, 8, "O&k", kit::kCmdSelect, true);
  dialog_.Emplace<kit::PushButton>(5, 37, 8, "&Cancel", kit::kCmdQuit, false);
  // Both hooks capture this, so the object must stay at its address while the dialog can call
  // them.
  dialog_.SetPreEdit([this](kit::Dialog&, int index) { screen_.ShowInformation(kHints[index]); });
  dialog_.SetPostEdit([this](kit::Dialog&, int index) { AfterEdit(index); });
}

void InstallDialog::AfterEdit(int index) {
  if (index != 0) return;
  // Done before the directory check, so the product lines are refreshed for a source that does not
  // exist too.
  SelectProduct(state_);
  screen_.ShowProductLines(state_);
  if (!dos::IsValidDirectory(state_.SourcePath)) return;
  destination_->SetProtected(false);
  // Each later edit of a valid source also puts the default back over a destination already typed.
  // The redraw is needed because the string changes outside its field.
  state_.DestinationPath = state_.DefaultDirectory;
  dialog_.Redraw();
}

bool InstallDialog::Validate() {
  if (!dos::IsValidDirectory(state_.SourcePath)) {
    dialogs::OkBox(" Error! ", "The source directory does not exist!");
    return false;
  }
  // Goes by length: "C:" is refused with 2 characters, "C:\" passes with 3.
  if (state_.DestinationPath.size() < 3) {
    dialogs::OkBox(" Error! ", "The destination path must contain DRIVE:\\PATH.");
    return false;
  }
  if (!dos::IsValidDirectory(state_.DestinationPath)) {
    if (dialogs::TwoButtonBox(" Warning! ",
                              "The directory you specified does not exist.  Create it?", "&Yes",
                              "&No") != dialogs::Answer::kYes) {
      return false;
    }
    // Said once here: every file's copy would fail on its own otherwise.
    if (dos::ErrorCode error = CreateDirectoryPath(state_.DestinationPath)) {
      dialogs::OkBox(" Error! ", "Could not create the directory " + state_.DestinationPath +
                                     " (error " + std::to_string(error) + ": " +
                                     dos::ErrorText(error) + ").");
      return false;
    }
    // The source existed when this directory did not, so the comparison below is not needed.
    return true;
  }
  // Copying a directory onto itself would erase the only copy of the settings file.
  if (SameDirectory(dos::TrimBlanks(state_.SourcePath), state_.DestinationPath)) {
    dialogs::OkBox(" Error! ",
                   "The destination directory is the source directory!  Please choose another "
                   "destination.");
    return false;
  }
  return true;
}

void InstallDialog::Accept() {
  kit::Screen().SetCursorShape(kit::CursorShape::kHidden);
  state_.SourcePath = dos::RemoveBackslash(dos::TrimBlanks(state_.SourcePath));
  state_.DestinationPath = dos::RemoveBackslash(state_.DestinationPath);
  // Compared only after the backslash is removed, as DefaultDirectory has none: "C:\APPS\" would
  // otherwise differ from "C:\APPS".
  state_.DestinationDiffers =
      state_.ProductId != kGenericCollection && state_.DestinationPath != state_.DefaultDirectory;
}

bool InstallDialog::Run() {
  dialog_.Draw();
  kit::Screen().SetCursorShape(kit::CursorShape::kNormal);
  // A failed Validate returns to the same dialog with the entries kept; other commands are
  // ignored.
  for (;;) {
    const int command = dialog_.Process();
    if (command == kit::kCmdSelect) {
      if (Validate()) break;
    } else if (command == kit::kCmdQuit || command == kit::kCmdError) {
      return false;
    }
  }
  Accept();
  return true;
}

}  // namespace installer
