// The patterned backdrop that stays behind every window of the run.
#pragma once

namespace screens {

// Draws the backdrop; called once, before any other window is shown.
void ShowBackdrop();

}  // namespace screens
