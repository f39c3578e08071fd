// Code page 437 and Unicode: the PC glyph of every byte (0x01-0x1F and 0x7F
// as their pictures) and the way back.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dos {

char32_t Cp437Glyph(uint8_t c);
// The byte whose glyph is `u`, 0 when there is none (or for a raw control code).
uint8_t Cp437FromGlyph(char32_t u);
void AppendUtf8(char32_t cp, std::string* out);
// Bytes of the UTF-8 sequence this byte begins: 1 to 4, 0 when it begins none.
size_t Utf8SequenceLength(uint8_t lead);
// Decodes the sequence at s[*i] and steps over it; a malformed or overlong
// one answers false and steps one byte.
bool DecodeUtf8(std::string_view s, size_t* i, char32_t* cp);

// CP437 text <-> UTF-8, as host names and arguments convert: the
// bytes below 0x80 stay as they are (a control code is not its glyph), the
// others become their characters. A character with no CP437 form, or a
// malformed sequence, becomes '_' on the way back.
std::string Cp437TextToUtf8(const std::string& s);
std::string Utf8TextToCp437(const std::string& s);
// As Utf8TextToCp437, answering false when a character had no CP437 form.
bool Utf8TextToCp437Exact(const std::string& s, std::string* out);

}  // namespace dos
