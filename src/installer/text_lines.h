// Text cut into lines for the installer's narrow windows.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace installer {

// Word-wraps text into at most maxLines lines of at most width characters;
// text beyond the last line is dropped.
std::vector<std::string> WrapTextLines(std::string_view text, size_t width, size_t maxLines);

}  // namespace installer
