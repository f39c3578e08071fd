// The installer from start to end.
#pragma once

namespace installer {

// Start screen, install dialog, copying, the SET statement offer and the
// completion message. Answers the exit code: 0 after a completed run, 1 when
// the user cancels or the dialog cannot be set up.
int RunInstaller();

}  // namespace installer
