/*
 * Splits PC attribute bytes into foreground (low four bits) and background (high four), reduces
 * them to what a simpler terminal can show, and looks up palette colours. Nothing is kept between
 * calls.
 */
#include "kit/backend/terminal_colors.h"

#include <array>

namespace kit {

Rgb VgaColor(int pc) {
  static constexpr std::array<Rgb, 16> kVga = {{
      {.r = 0x00, .g = 0x00, .b = 0x00},  // 0 black
      {.r = 0x00, .g = 0x00, .b = 0xAA},  // 1 blue
      {.r = 0x00, .g = 0xAA, .b = 0x00},  // 2 green
      {.r = 0x00, .g = 0xAA, .b = 0xAA},  // 3 cyan
      {.r = 0xAA, .g = 0x00, .b = 0x00},  // 4 red
      {.r = 0xAA, .g = 0x00, .b = 0xAA},  // 5 magenta
      {.r = 0xAA, .g = 0x55, .b = 0x00},  // 6 brown
      {.r = 0xAA, .g = 0xAA, .b = 0xAA},  // 7 light grey
      {.r = 0x55, .g = 0x55, .b = 0x55},  // 8 dark grey
      {.r = 0x55, .g = 0x55, .b = 0xFF},  // 9 light blue
      {.r = 0x55, .g = 0xFF, .b = 0x55},  // 10 light green
      {.r = 0x55, .g = 0xFF, .b = 0xFF},  // 11 light cyan
      {.r = 0xFF, .g = 0x55, .b = 0x55},  // 12 light red
      {.r = 0xFF, .g = 0x55, .b = 0xFF},  // 13 light magenta
      {.r = 0xFF, .g = 0xFF, .b = 0x55},  // 14 yellow
      {.r = 0xFF, .g = 0xFF, .b = 0xFF},  // 15 white
  }};
  // The mask keeps the index within the 16 entries whatever number comes in.
  return kVga[pc & 0x0F];
}

EightColorCell EightColors(uint8_t attr) {
  const int fg = attr & 0x0F, bg = attr >> 4;
  EightColorCell cell{.fg = fg & 7, .bg = bg & 7, .bold = fg > 8, .dim = fg == 8};
  if (fg == 8) cell.fg = 7;
  // The full numbers differ but their reduced forms collide: 0x91 (1 on 9) reduces to 1 on 1 and
  // becomes 7 on 1, while 0x78 (8 on 7) reduces to a dimmed 7 on 7 and becomes an undimmed 0 on 7.
  if (cell.fg == cell.bg && fg != bg) {
    const bool lightBackground = cell.bg == 2 || cell.bg == 3 || cell.bg == 6 || cell.bg == 7;
    cell.fg = lightBackground ? 0 : 7;
    cell.dim = false;
  }
  return cell;
}

MonochromeCell MonochromeLook(uint8_t attr) {
  const int fg = attr & 0x0F, bg = attr >> 4;
  // Masking with 7 keeps background 8 from counting as reverse video; foreground 8 gets no bold.
  return {(bg & 7) != 0, fg > 8, (fg & 7) == 1, fg == bg};
}

}  // namespace kit
