// Small string routines shared by both programs.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace dos {

std::string LeftText(std::string_view text, size_t n);   // the first n characters
std::string RightText(std::string_view text, size_t n);  // the last n characters
// The text with the first occurrence of fragment removed; unchanged when absent or empty.
std::string DeleteText(std::string_view text, std::string_view fragment);
void BoolToText(bool value, std::string* text);  // "TRUE" or "FALSE"
// The text without blanks and control characters (codes up to 32) at both ends.
std::string TrimBlanks(std::string_view text);

}  // namespace dos
