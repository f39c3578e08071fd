// The one builder of the dialogs that edit a private copy of a record: the
// defaults, advanced options and configuration options dialogs.
#pragma once
#include <vector>

#include "dialogs/dialog_setup.h"
#include "dialogs/message_box.h"
#include "dialogs/palettes.h"
#include "kit/backend/geometry.h"
#include "kit/commands.h"
#include "kit/modal_dialog.h"
#include "screens/data_options_dialog.h"
#include "screens/program_state.h"
#include "screens/record_rows.h"
#include "screens/settings_frame.h"

namespace screens {

template <class Record>
struct SettingsLayout {
  kit::Rect interior;
  const char* title;
  int helpIndex;
  bool fatalWhenNotCreated;  // InitDialog's own failure handling ends the program
  std::vector<RecordRow<Record>> rows;
  // F2 opens the data options of the copy (DataOptionsDialog).
  void (*dataOptions)(Record&) = nullptr;
};

inline constexpr RowColumns kSettingsColumns{2, 24};

// Enables the delimiter fields only while the copy says the data is delimited;
// tables without them are left alone.
template <class Record>
void FollowDelimitedFile(kit::Dialog& dialog, const Record& copy, int textIndex, int fieldIndex) {
  if constexpr (requires { copy.UseDelimitedFile; }) {
    if (textIndex >= 0) dialog.At(textIndex).SetEnabled(copy.UseDelimitedFile);
    if (fieldIndex >= 0) dialog.At(fieldIndex).SetEnabled(copy.UseDelimitedFile);
  }
  dialog.Redraw();
}

// Whether the data options that F2 reached were changed in the copy.
template <class Record>
bool DataOptionsChanged(const SettingsLayout<Record>& layout, const Record& copy, const Record& record) {
  if constexpr (requires { copy.Encoding; }) {
    return layout.dataOptions != nullptr && DataOptionsDiffer(copy, record);
  } else {
    return false;
  }
}

// Edits a copy of `record`. Ok puts the copy back and calls `store` (when
// given); Esc, Cancel or the close box ask " Warning " "Save changes?" only
// when the copy differs, Yes doing what Ok does; a kit error leaves quietly.
// With `dataOptions`, F2 edits the copy's data options in their own dialog.
template <class Record>
void RunSettingsDialog(const SettingsLayout<Record>& layout, Record& record, void (*store)()) {
  Record copy = record;
  kit::Dialog dialog(layout.interior, dialogs::BluePalette.colors);
  if (layout.fatalWhenNotCreated) {
    dialogs::InitDialog(dialog, dialogs::BluePalette, layout.title, true,
                        Configuration.ExplodeDelay, true, true);
  } else if (!OpenSettingsFrame(dialog, layout.title)) {
    return;
  }
  const std::vector<int> indexes =
      AddRecordRows(dialog, layout.rows, copy, kSettingsColumns, layout.helpIndex);
  dialogs::AddOkCancelButtons(dialog, layout.helpIndex);
  if (dialogs::DialogFailed(dialog)) return;

  int textIndex = -1;
  int fieldIndex = -1;
  if constexpr (requires { &Record::TextDelimiter; }) {
    textIndex = RowIndexOf(layout.rows, indexes, &Record::TextDelimiter);
    fieldIndex = RowIndexOf(layout.rows, indexes, &Record::FieldDelimiter);
  }
  FollowDelimitedFile(dialog, copy, textIndex, fieldIndex);
  dialog.SetCommandHook(&dialogs::ArrowKeyHook);
  if (layout.dataOptions != nullptr) dialog.BindKey(kDataOptionsKey, kCmdDataOptions);
  // The check box stores its state when the cursor leaves it.
  dialog.SetPostEdit([&](kit::Dialog& d, int) { FollowDelimitedFile(d, copy, textIndex, fieldIndex); });

  auto putBack = [&] {
    record = copy;
    if (store != nullptr) store();
  };
  for (;;) {
    const int command = dialog.Process();
    if (command == kit::kCmdSelect) {
      putBack();
      break;
    }
    if (command == kCmdDataOptions && layout.dataOptions != nullptr) layout.dataOptions(copy);
    if (command == kit::kCmdQuit) {
      if ((RowsDiffer(layout.rows, copy, record) || DataOptionsChanged(layout, copy, record)) &&
          dialogs::YesNoBox(" Warning ", "Save changes?") == dialogs::Answer::kYes) {
        putBack();
      }
      break;
    }
    if (command == kit::kCmdError) break;
  }
  dialog.Erase();
}

}  // namespace screens
