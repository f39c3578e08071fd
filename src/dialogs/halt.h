// The clean end of a program.
#pragma once
#include <cstdint>

namespace dialogs {

// Leaves the screen clean and ends the program with the exit code.
[[noreturn]] void RestoreScreenAndHalt(uint16_t code);

}  // namespace dialogs
