/*
 * Shows a job's file names and description, checks them, offers to save the job and can start the
 * merge. The controls, Browse and the two options dialogs all work on the global JobSettings, so
 * their changes meet in one record. Build must succeed before Run. Run then takes one command
 * after another; Ok and Run pass through Validate and AskToSave, in that order, and close the
 * dialog if both let them.
 */
#include "screens/job_settings_dialog.h"

#include <string>
#include <vector>

#include "dialogs/dialog_setup.h"
#include "dialogs/frames.h"
#include "dialogs/long_text.h"
#include "dialogs/message_box.h"
#include "dialogs/palettes.h"
#include "dialogs/select_file.h"
#include "dos/file_exists.h"
#include "dos/path_utils.h"
#include "kit/dialog_controls.h"
#include "kit/modal_dialog.h"
#include "merge/job_file.h"
#include "merge/job_settings.h"
#include "merge/program_values.h"
#include "merge/run_job.h"
#include "screens/data_options_dialog.h"
#include "screens/options_dialog.h"
#include "screens/program_state.h"
#include "screens/record_rows.h"
#include "screens/settings_frame.h"

namespace screens {
namespace {

using merge::JobSettingsRecord;

constexpr int kHelpIndex = 10;
constexpr int kButtonWidth = 10;
// These codes meet kCmdDataOptions (204) and the kit's codes in one switch in Run, so each value
// must stay distinct.
constexpr int kCmdRun = 201;
constexpr int kCmdAdvanced = 202;
constexpr int kCmdBrowse = 203;

// The table is built once and also serves as the key by which Build finds a field's control index
// from its member. File names have upper set; the description keeps its case.
const std::vector<RecordRow<JobSettingsRecord>>& JobRows() {
  using J = JobSettingsRecord;
  static const std::vector<RecordRow<J>> rows{
      {.row = 2, .label = "&Tamlet File....:", .kind = RowKind::kText, .width = 39, .limit = 127,
       .upper = true, .member = &J::JobFileName},
      {.row = 4, .label = "&Description....:", .kind = RowKind::kText, .width = 39, .limit = 254,
       .upper = false, .member = &J::Description1},
      {.row = 6, .label = "Back&ground File:", .kind = RowKind::kText, .width = 39, .limit = 127,
       .upper = true, .member = &J::BackgroundName},
      {.row = 7, .label = "&Input File.....:", .kind = RowKind::kText, .width = 39, .limit = 127,
       .upper = true, .member = &J::InputName},
      {.row = 8, .label = "&Output File....:", .kind = RowKind::kText, .width = 39, .limit = 127,
       .upper = true, .member = &J::OutputName},
  };
  return rows;
}

// Ok or Run after the save question. A job file that could not be made
// keeps the dialog as Cancel does: the job is only in the dialog, and the
// name can be mended or the save answered No.
enum class SaveOutcome { kContinue, kCancel };

// One object serves one opening of the dialog. Run relies on the indices and hooks that Build
// sets.
class JobSettingsScreen {
 public:
  // False when the dialog could not be made; it has been reported.
  bool Build();
  void Run();

 private:
  bool Validate();
  SaveOutcome AskToSave();
  void Browse();
  void BeforeEdit(int index);

  kit::Dialog dialog_{{4, 8, 77, 18}, dialogs::BluePalette.colors};
  // Control indices, filled in by Build; -1 stands for a control not yet added.
  int background_ = -1, input_ = -1, output_ = -1;
  int browse_ = -1;
  // Index of the control Browse will fill. Browse does nothing while it is neither the input nor
  // the background field.
  int browseTarget_ = 0;
};

// The order matters: the controls are added first, then checked for failure, and only then is
// browse_ used as an index. The hook comes after that because BeforeEdit needs background_, input_
// and browse_ in place.
bool JobSettingsScreen::Build() {
  if (!OpenSettingsFrame(dialog_, "")) return false;
  dialogs::AddButtonColumn(dialog_, " Tamlet File Settings ", kButtonWidth, dialogs::BluePalette);
  const std::vector<int> fields =
      AddRecordRows(dialog_, JobRows(), JobSettings, RowColumns{2, 19}, kHelpIndex);
  background_ = RowIndexOf(JobRows(), fields, &JobSettingsRecord::BackgroundName);
  input_ = RowIndexOf(JobRows(), fields, &JobSettingsRecord::InputName);
  output_ = RowIndexOf(JobRows(), fields, &JobSettingsRecord::OutputName);

  // The 11 is the button's width of 10 and one column more.
  const int column = dialog_.Interior().Width() - 11;
  struct ButtonRow { int row; const char* label; int command; bool isDefault; };
  const ButtonRow buttons[] = {
      {.row = 2, .label = "O&k", .command = kit::kCmdSelect, .isDefault = true},
      {.row = 4, .label = "&Cancel", .command = kit::kCmdQuit, .isDefault = false},
      {.row = 6, .label = "&Browse", .command = kCmdBrowse, .isDefault = false},
      {.row = 8, .label = "&Run", .command = kCmdRun, .isDefault = false},
      {.row = 10, .label = "&Advanced", .command = kCmdAdvanced, .isDefault = false},
  };
  for (const ButtonRow& b : buttons) {
    const int index = dialog_.Add(std::make_unique<kit::PushButton>(
        b.row, column, kButtonWidth, b.label, b.command, b.isDefault, kHelpIndex));
    if (b.command == kCmdBrowse) browse_ = index;
  }
  if (dialogs::DialogFailed(dialog_)) return false;

  // Off at the start; BeforeEdit turns it on when the cursor enters a field it serves.
  dialog_.At(browse_).SetEnabled(false);
  dialog_.SetPreEdit([this](kit::Dialog&, int index) { BeforeEdit(index); });
  dialog_.SetCommandHook(&dialogs::ArrowKeyHook);
  dialog_.BindKey(kDataOptionsKey, kCmdDataOptions);
  return true;
}

// Browse serves only the template and data fields, and fills the control
// that last held the cursor before it.
void JobSettingsScreen::BeforeEdit(int index) {
  // The button itself is part of the test: without it, moving from a file field onto Browse would
  // disable the button before it could be pressed.
  dialog_.At(browse_).SetEnabled(index == background_ || index == input_ || index == browse_);
  if (index != browse_) browseTarget_ = index;
  dialog_.Redraw();
}

// Shortens all three names in JobSettings first and reloads the controls, so the user sees the
// names that are being judged. The checks stop at the first fault, show it and put the cursor in
// that field; later faults appear on the next try.
bool JobSettingsScreen::Validate() {
  struct NameCheck { std::string* name; int field; const char* label; };
  const NameCheck checks[] = {
      {.name = &JobSettings.BackgroundName, .field = background_, .label = "Background Filename field"},
      {.name = &JobSettings.InputName, .field = input_, .label = "Input Filename field"},
      {.name = &JobSettings.OutputName, .field = output_, .label = "Output Filename field"},
  };
  for (const NameCheck& c : checks) dos::ShortenTo83(c.name);
  dialog_.ReloadAll();
  dialog_.Redraw();
  for (const NameCheck& c : checks) {
    const std::string base = dos::StripExtension(*c.name);
    // Keeps what follows the last backslash or colon: "C:\DATA\LIST" gives "LIST", and "C:\DATA\"
    // gives nothing, which is reported as not complete. With neither character, npos + 1 wraps to
    // 0 and the whole name is kept.
    const std::string file = base.substr(base.find_last_of("\\:") + 1);
    // A name with a second dot is kept whole by ShortenTo83: no file has it.
    const char* fault = file.find_first_not_of(' ') == std::string::npos ? " is not complete!"
                        : file.find('.') != std::string::npos         ? " has more than one dot!"
                                                                      : nullptr;
    if (fault != nullptr) {
      dialogs::OkBox(" Error! ", std::string(c.label) + fault);
      dialog_.SetCurrent(c.field);
      return false;
    }
  }
  return true;
}

// Answering No to the first question continues without saving, and a Run then uses the unsaved
// JobSettings. A name not yet on disk is saved at once. For an existing file, Yes overwrites it,
// No continues unsaved and Cancel goes back to the dialog. A failed save also goes back.
SaveOutcome JobSettingsScreen::AskToSave() {
  const std::string& name = JobSettings.JobFileName;
  if (dialogs::YesNoBox(" Warning! ", "Save changes to the file " + name + "?") != dialogs::Answer::kYes) {
    return SaveOutcome::kContinue;
  }
  if (!dos::FileExists(name)) {
    return merge::SaveJob(JobSettings, Boxes()) ? SaveOutcome::kContinue : SaveOutcome::kCancel;
  }
  dialogs::LongText text;
  dialogs::LongTextFill(text, 0, ' ');
  dialogs::LongTextAppend(text, "The file " + name + " already exists.  Overwrite?");
  const dialogs::Answer answer = dialogs::LongMessageBox(
      " Warning! ", text,
      {.kind = dialogs::LongBoxKind::kYesNoCancel, .explode = true, .explodeDelay = Configuration.ExplodeDelay});
  if (answer == dialogs::Answer::kYes) {
    return merge::SaveJob(JobSettings, Boxes()) ? SaveOutcome::kContinue : SaveOutcome::kCancel;
  }
  return answer == dialogs::Answer::kCancel ? SaveOutcome::kCancel : SaveOutcome::kContinue;
}

// Writes the chosen name straight into JobSettings, so the controls must be reloaded to show it. A
// cancelled choice leaves the old name.
void JobSettingsScreen::Browse() {
  std::string* target = nullptr;
  const char* title = nullptr;
  if (browseTarget_ == input_) {
    target = &JobSettings.InputName;
    title = " Browse For Input File ";
  } else if (browseTarget_ == background_) {
    target = &JobSettings.BackgroundName;
    title = " Browse For Background File ";
  } else {
    return;
  }
  const std::string chosen = dialogs::SelectFile(title, Paths.ProgramDirectory + "*.*",
                                                 dialogs::GreyPalette, true,
                                                 Configuration.ExplodeDelay);
  if (chosen.empty()) return;
  *target = chosen;
  dialog_.ReloadAll();
  dialog_.Redraw();
}

// Each command that does not return brings the loop back to Process with the same dialog and the
// edits made so far.
void JobSettingsScreen::Run() {
  for (;;) {
    switch (dialog_.Process()) {
      case kit::kCmdSelect:
        // The short circuit keeps the save question from being asked while a name is faulty.
        if (Validate() && AskToSave() == SaveOutcome::kContinue) return;
        break;
      case kCmdRun:
        if (Validate() && AskToSave() == SaveOutcome::kContinue) {
          (void)merge::RunJob(JobSettings, Configuration, Paths, Boxes());  // a refusal has been shown
          return;
        }
        break;
      case kCmdBrowse:
        Browse();
        break;
      case kCmdAdvanced:
        // Neither this dialog nor the data options one edits a member listed in JobRows, so no
        // reload is needed afterwards.
        AdvancedOptionsDialog();
        break;
      case kCmdDataOptions:
        DataOptionsDialog(JobSettings);
        break;
      // Leaves without saving and without undoing edits in JobSettings. The menu's Create and Open
      // commands start with NewJob, which sets the record up afresh.
      case kit::kCmdQuit:
      case kit::kCmdError:
        return;
      default:
        break;
    }
  }
}

}  // namespace

void JobSettingsDialog() {
  JobSettingsScreen screen;
  if (!screen.Build()) return;
  screen.Run();
}

}  // namespace screens
