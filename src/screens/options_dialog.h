// The defaults dialog (new-job defaults in Configuration) and the advanced
// options dialog (the current job's remaining settings), of the same make.
#pragma once

namespace screens {

// Ok writes the configuration file at once.
void DefaultsDialog();
// Ok puts the settings into JobSettings only.
void AdvancedOptionsDialog();

}  // namespace screens
