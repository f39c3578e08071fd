/*
 * Describes the program options as a table whose rows each point at a ConfigurationRecord member,
 * and gives it to RunSettingsDialog with Configuration and the function that writes it.
 */
#include "screens/configuration_dialog.h"

#include "screens/program_state.h"
#include "screens/settings_dialog_builder.h"

namespace screens {
namespace {

using merge::ConfigurationRecord;

// Built on the first call and kept, so later openings share one table. The delay's limit of 999 is
// the largest number its three columns can show.
const SettingsLayout<ConfigurationRecord>& ConfigurationLayout() {
  using C = ConfigurationRecord;
  static const SettingsLayout<C> layout{
      .interior = {11, 9, 71, 17},
      .title = " Configuration Options ",
      .helpIndex = 13,
      .fatalWhenNotCreated = true,
      .rows = {
          {.row = 2, .label = "Use &Activity Log....:", .kind = RowKind::kYesNo, .width = 1, .limit = 1,
           .upper = false, .member = &C::UseActivityLog},
          {.row = 3, .label = "Activity &Log File...:", .kind = RowKind::kText, .width = 30, .limit = 80,
           .upper = false, .member = &C::LogFileName},
          {.row = 5, .label = "&Explode Delay.......:", .kind = RowKind::kNumber, .width = 3, .limit = 999,
           .upper = false, .member = &C::ExplodeDelay},
      }};
  return layout;
}

}  // namespace

void ConfigurationOptionsDialog() {
  RunSettingsDialog(ConfigurationLayout(), Configuration, &WriteConfiguration);
}

}  // namespace screens
