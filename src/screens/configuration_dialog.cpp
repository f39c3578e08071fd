#include "screens/configuration_dialog.h"

#include "merge/config_file.h"
#include "merge/configuration.h"
#include "screens/settings_dialog_builder.h"

namespace screens {
namespace {

using merge::ConfigurationRecord;

const SettingsLayout<ConfigurationRecord>& ConfigurationLayout() {
  using C = ConfigurationRecord;
  static const SettingsLayout<C> layout{
      {11, 9, 71, 17}, " Configuration Options ", 13, true,
      {
          {2, "Use &Activity Log....:", RowKind::kYesNo, 1, 1, false, &C::UseActivityLog},
          {3, "Activity &Log File...:", RowKind::kText, 30, 80, false, &C::LogFileName},
          {5, "&Explode Delay.......:", RowKind::kNumber, 3, 999, false, &C::ExplodeDelay},
      }};
  return layout;
}

}  // namespace

void ConfigurationOptionsDialog() {
  RunSettingsDialog(ConfigurationLayout(), merge::Configuration, &merge::WriteConfiguration);
}

}  // namespace screens
