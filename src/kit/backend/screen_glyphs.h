// The screen's glyphs: code page 437 bytes as the characters a cell shows,
// over the DOS layer's one table.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

// Unicode code point of a CP437 byte (0x01-0x1F as their PC glyphs), and the
// glyphs of a CP437 string in UTF-8, as the screen shows them (byte 01 is
// "☺", where dos::Cp437TextToUtf8, for names, keeps control bytes as they are).
char32_t Cp437ToUnicode(uint8_t c);
std::string ScreenGlyphsUtf8(std::string_view s);
// The CP437 byte for a code point, 0 when there is none (terminal input).
uint8_t UnicodeToCp437(char32_t u);

}  // namespace kit
