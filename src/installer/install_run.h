// The installer from start to end.
#pragma once

namespace installer {

// The exit code of a run that went to its end with some file not copied
// (each failure was reported on the screen as it happened).
constexpr int kFilesNotInstalled = 2;

// Start screen, install dialog, copying, the SET statement offer and the
// completion message. Answers the exit code: 0 after a completed run,
// kFilesNotInstalled when a copy failed on the way, 1 when the user cancels
// or the dialog cannot be set up.
int RunInstaller();

}  // namespace installer
