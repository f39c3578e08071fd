// The configuration options dialog: activity log and explode delay.
#pragma once

namespace screens {

// Edits a copy of Configuration's program options; Ok writes the
// configuration file at once. A dialog that cannot be created ends the program.
void ConfigurationOptionsDialog();

}  // namespace screens
