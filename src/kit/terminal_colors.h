// PC colours on a terminal.
#pragma once
#include <cstdint>

namespace kit {

// The ANSI number of a PC colour (0-15): ANSI swaps the red and blue bits;
// 8-15 stay the bright colours.
constexpr int PcToAnsi(int pc) { return (pc & 0x0A) | ((pc & 1) << 2) | ((pc & 4) >> 2); }

struct Rgb {
  uint8_t r, g, b;
};
// The VGA text-mode palette, by PC colour number.
Rgb VgaColour(int pc);

}  // namespace kit
