// Code page 437 and Unicode: the PC glyph of every byte (0x01-0x1F and 0x7F
// as their pictures) and the way back.
#pragma once
#include <cstdint>
#include <string>

namespace dos {

char32_t Cp437Glyph(uint8_t c);
// The byte whose glyph is `u`, 0 when there is none (or for a raw control code).
uint8_t Cp437FromGlyph(char32_t u);
void AppendUtf8(char32_t cp, std::string* out);

}  // namespace dos
