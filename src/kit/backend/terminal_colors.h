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
Rgb VgaColor(int pc);

// A PC attribute on a terminal of eight colours: the bright foregrounds are
// their base colours in bold, dark grey is light grey dimmed, a bright
// background is its base colour. A foreground that would then vanish into
// its background (bold does not brighten everywhere) becomes black or white,
// whichever stands out; only a cell drawn in one colour on itself stays
// invisible.
struct EightColorCell {
  int fg = 7, bg = 0;  // PC colour numbers 0-7
  bool bold = false, dim = false;
  bool operator==(const EightColorCell&) const = default;
};
EightColorCell EightColors(uint8_t attr);

// An attribute of the monochrome scheme as terminal video attributes: a
// background other than black is reverse video, a bright foreground bold,
// blue (1 or 9, a monochrome adapter's underline) underlined, and a
// foreground equal to its background hides the character.
struct MonochromeCell {
  bool reverse = false, bold = false, underline = false, hidden = false;
  bool operator==(const MonochromeCell&) const = default;
};
MonochromeCell MonochromeLook(uint8_t attr);

}  // namespace kit
