// The install dialog: source and destination directories, Ok and Cancel.
#pragma once
#include "installer/install_state.h"
#include "installer/start_screen.h"
#include "kit/dialog_controls.h"
#include "kit/modal_dialog.h"

namespace installer {

class InstallDialog {
 public:
  // Builds the dialog over the start screen.
  InstallDialog(InstallState& state, StartScreen& screen);
  // The kit's status once the controls are added (0 = ready).
  [[nodiscard]] kit::KitStatus Status() const { return dialog_.Status(); }

  // Draws the dialog and runs it until the fields pass the checks (true) or
  // the user cancels (false). On acceptance the paths are put in the form
  // the copy uses and DestinationDiffers is set.
  bool Run();

 private:
  void AfterEdit(int index);
  bool Validate();
  void Accept();

  InstallState& state_;
  StartScreen& screen_;
  kit::Dialog dialog_;
  kit::StringField* destination_ = nullptr;
};

}  // namespace installer
