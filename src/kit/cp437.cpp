// Screen glyphs of code page 437, over the DOS layer's one table.
#include "dos/cp437.h"
#include "kit/cell_screen.h"

namespace kit {

char32_t Cp437ToUnicode(uint8_t c) { return dos::Cp437Glyph(c); }

std::string Cp437ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) dos::AppendUtf8(dos::Cp437Glyph(static_cast<uint8_t>(c)), &out);
  return out;
}

uint8_t UnicodeToCp437(char32_t u) { return dos::Cp437FromGlyph(u); }

}  // namespace kit
