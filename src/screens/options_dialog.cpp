/*
 * Holds the tables for two settings dialogs: the defaults in Configuration and the advanced
 * options of the current job in JobSettings. Each table ties labelled rows to record members, and
 * RunSettingsDialog does the rest. The two differ in what follows the editing: the defaults go to
 * WriteConfiguration, while the job's options stay in memory.
 */
#include "screens/options_dialog.h"

#include "merge/job_settings.h"
#include "screens/data_options_dialog.h"
#include "screens/program_state.h"
#include "screens/settings_dialog_builder.h"

namespace screens {
namespace {

using merge::ConfigurationRecord;
using merge::JobSettingsRecord;

// The letters after & differ from row to row, and a new row needs one not yet taken. Marker and
// pad characters keep their case, so 'x' and 'X' can be two different markers; file names and
// delimiters have upper set. The dataOptions member's type picks the ConfigurationRecord overload
// of DataOptionsDialog.
const SettingsLayout<ConfigurationRecord>& DefaultsLayout() {
  using C = ConfigurationRecord;
  // The rows hold member pointers, not values, so one table built on the first call serves each
  // later opening, whatever Configuration then contains.
  static const SettingsLayout<C> layout{
      .interior = {11, 4, 71, 22},
      .title = " Tamlet Defaults ",
      .helpIndex = 14,
      .fatalWhenNotCreated = false,
      .rows = {
          {.row = 2, .label = "&Background File.....:", .kind = RowKind::kText, .width = 36, .limit = 127,
           .upper = true, .member = &C::BackgroundName},
          {.row = 3, .label = "&Input File..........:", .kind = RowKind::kText, .width = 36, .limit = 127,
           .upper = true, .member = &C::InputName},
          {.row = 4, .label = "&Output File.........:", .kind = RowKind::kText, .width = 36, .limit = 127,
           .upper = true, .member = &C::OutputName},
          {.row = 6, .label = "&AlphaNumeric Char...:", .kind = RowKind::kChar, .width = 1, .limit = 1,
           .upper = false, .member = &C::AlphaSubstitute},
          {.row = 7, .label = "&Numeric Char........:", .kind = RowKind::kChar, .width = 1, .limit = 1,
           .upper = false, .member = &C::NumSubstitute},
          {.row = 8, .label = "Pad C&haracter.......:", .kind = RowKind::kChar, .width = 1, .limit = 1,
           .upper = false, .member = &C::PadCharacter},
          {.row = 10, .label = "Pr&e-File Code.......:", .kind = RowKind::kText, .width = 30, .limit = 80,
           .upper = false, .member = &C::PreFileCode},
          {.row = 11, .label = "&Post-File Code......:", .kind = RowKind::kText, .width = 30, .limit = 80,
           .upper = false, .member = &C::PostFileCode},
          {.row = 13, .label = "File T&ype...........:", .kind = RowKind::kCheckBox, .width = 0, .limit = 0,
           .upper = false, .member = &C::UseDelimitedFile},
          {.row = 14, .label = "&Text Delimiter......:", .kind = RowKind::kChar, .width = 1, .limit = 1,
           .upper = true, .member = &C::TextDelimiter},
          {.row = 15, .label = "&Field Delimiter.....:", .kind = RowKind::kChar, .width = 1, .limit = 1,
           .upper = true, .member = &C::FieldDelimiter},
      },
      .dataOptions = &DataOptionsDialog};
  return layout;
}

// The same marker, code and delimiter members as in the defaults, but of the job's own record.
// File names are absent because the job settings dialog edits them itself. It also binds the data
// options key itself, so this table sets no dataOptions. A member that both records share has a
// row in each table, and a change to its limit or case belongs in both.
const SettingsLayout<JobSettingsRecord>& AdvancedLayout() {
  using J = JobSettingsRecord;
  static const SettingsLayout<J> layout{
      .interior = {11, 6, 70, 20},
      .title = " Advanced Options ",
      .helpIndex = 11,
      .fatalWhenNotCreated = false,
      .rows = {
          {.row = 2, .label = "&AlphaNumeric Char...:", .kind = RowKind::kChar, .width = 1, .limit = 1,
           .upper = false, .member = &J::AlphaSubstitute},
          {.row = 3, .label = "&Numeric Char........:", .kind = RowKind::kChar, .width = 1, .limit = 1,
           .upper = false, .member = &J::NumSubstitute},
          {.row = 4, .label = "Pad C&haracter.......:", .kind = RowKind::kChar, .width = 1, .limit = 1,
           .upper = false, .member = &J::PadCharacter},
          {.row = 6, .label = "Pr&e-File Code.......:", .kind = RowKind::kText, .width = 36, .limit = 80,
           .upper = false, .member = &J::PreFileCode},
          {.row = 7, .label = "&Post-File Code......:", .kind = RowKind::kText, .width = 36, .limit = 80,
           .upper = false, .member = &J::PostFileCode},
          {.row = 9, .label = "File T&ype...........:", .kind = RowKind::kCheckBox, .width = 0, .limit = 0,
           .upper = false, .member = &J::UseDelimitedFile},
          {.row = 10, .label = "&Text Delimiter......:", .kind = RowKind::kChar, .width = 1, .limit = 1,
           .upper = true, .member = &J::TextDelimiter},
          {.row = 11, .label = "&Field Delimiter.....:", .kind = RowKind::kChar, .width = 1, .limit = 1,
           .upper = true, .member = &J::FieldDelimiter},
      }};
  return layout;
}

}  // namespace

// Changes Configuration and its file; the job in JobSettings is not touched here.
void DefaultsDialog() {
  RunSettingsDialog(DefaultsLayout(), Configuration, &WriteConfiguration);
}

// The null save step means that Ok writes no file. The options reach the job file when the job
// settings dialog saves, and a Run uses them even unsaved.
void AdvancedOptionsDialog() { RunSettingsDialog(AdvancedLayout(), JobSettings, nullptr); }

}  // namespace screens
