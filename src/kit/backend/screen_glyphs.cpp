/*
 * Passes lookups on to the DOS layer and keeps no state.
 */
#include "kit/backend/screen_glyphs.h"

#include "dos/cp437.h"

namespace kit {

char32_t Cp437ToUnicode(uint8_t c) { return dos::Cp437Glyph(c); }

std::string ScreenGlyphsUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  // Where char is signed, the cast keeps bytes from 0x80 up from going negative.
  for (char c : s) dos::AppendUtf8(dos::Cp437Glyph(static_cast<uint8_t>(c)), &out);
  return out;
}

uint8_t UnicodeToCp437(char32_t u) { return dos::Cp437FromGlyph(u); }

}  // namespace kit
