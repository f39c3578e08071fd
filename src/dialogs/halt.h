// The clean end of a program.
#pragma once
#include <cstdint>

namespace dialogs {

// Leaves the screen clean (light grey on black, normal cursor) and gives the
// terminal back, so that what follows on standard error stays readable.
void RestoreScreen();

// RestoreScreen, then ends the program with the exit code.
[[noreturn]] void RestoreScreenAndHalt(uint16_t code);

}  // namespace dialogs
