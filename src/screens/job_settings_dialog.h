// The job settings dialog: edits JobSettings in place, saves and runs it.
#pragma once

namespace screens {

// Returns when the dialog has closed.
void JobSettingsDialog();

}  // namespace screens
