// The screen's glyphs on a terminal whose locale is not UTF-8.
#pragma once
#include <cstdint>

namespace kit {

// What stands in for a code page 437 glyph: a letter of the terminal's
// line-drawing set (its terminfo name, as in 'q' for the horizontal line;
// the curses library falls back to ASCII where the terminal has no such
// set), or else a plain ASCII character.
struct NarrowGlyph {
  char lineDrawing = 0;  // 0: use `ascii`
  char ascii = '?';
};

NarrowGlyph NarrowGlyphOf(uint8_t cp437);

}  // namespace kit
