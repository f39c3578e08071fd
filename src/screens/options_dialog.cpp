#include "screens/options_dialog.h"

#include "merge/config_file.h"
#include "merge/configuration.h"
#include "merge/job_settings.h"
#include "screens/settings_dialog_builder.h"

namespace screens {
namespace {

using merge::ConfigurationRecord;
using merge::JobSettingsRecord;

const SettingsLayout<ConfigurationRecord>& DefaultsLayout() {
  using C = ConfigurationRecord;
  static const SettingsLayout<C> layout{
      {11, 4, 71, 22}, " Tamlet Defaults ", 14, false,
      {
          {2, "&Background File.....:", RowKind::kText, 36, 127, true, &C::BackgroundName},
          {3, "&Input File..........:", RowKind::kText, 36, 127, true, &C::InputName},
          {4, "&Output File.........:", RowKind::kText, 36, 127, true, &C::OutputName},
          {6, "&AlphaNumeric Char...:", RowKind::kChar, 1, 1, false, &C::AlphaSubstitute},
          {7, "&Numeric Char........:", RowKind::kChar, 1, 1, false, &C::NumSubstitute},
          {8, "Pad C&haracter.......:", RowKind::kChar, 1, 1, false, &C::PadCharacter},
          {10, "Pr&e-File Code.......:", RowKind::kText, 30, 80, false, &C::PreFileCode},
          {11, "&Post-File Code......:", RowKind::kText, 30, 80, false, &C::PostFileCode},
          {13, "File T&ype...........:", RowKind::kCheckBox, 0, 0, false, &C::UseDelimitedFile},
          {14, "&Text Delimiter......:", RowKind::kChar, 1, 1, true, &C::TextDelimiter},
          {15, "&Field Delimiter.....:", RowKind::kChar, 1, 1, true, &C::FieldDelimiter},
      }};
  return layout;
}

const SettingsLayout<JobSettingsRecord>& AdvancedLayout() {
  using J = JobSettingsRecord;
  static const SettingsLayout<J> layout{
      {11, 6, 70, 20}, " Advanced Options ", 11, false,
      {
          {2, "&AlphaNumeric Char...:", RowKind::kChar, 1, 1, false, &J::AlphaSubstitute},
          {3, "&Numeric Char........:", RowKind::kChar, 1, 1, false, &J::NumSubstitute},
          {4, "Pad C&haracter.......:", RowKind::kChar, 1, 1, false, &J::PadCharacter},
          {6, "Pr&e-File Code.......:", RowKind::kText, 36, 80, false, &J::PreFileCode},
          {7, "&Post-File Code......:", RowKind::kText, 36, 80, false, &J::PostFileCode},
          {9, "File T&ype...........:", RowKind::kCheckBox, 0, 0, false, &J::UseDelimitedFile},
          {10, "&Text Delimiter......:", RowKind::kChar, 1, 1, true, &J::TextDelimiter},
          {11, "&Field Delimiter.....:", RowKind::kChar, 1, 1, true, &J::FieldDelimiter},
      }};
  return layout;
}

}  // namespace

void DefaultsDialog() {
  RunSettingsDialog(DefaultsLayout(), merge::Configuration, &merge::WriteConfiguration);
}

void AdvancedOptionsDialog() { RunSettingsDialog(AdvancedLayout(), merge::JobSettings, nullptr); }

}  // namespace screens
