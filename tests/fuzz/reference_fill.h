// The fill rule of one field written out plainly, for the fuzz targets: a
// code between two '@' goes to the output whole and its prefix takes room of
// the field; then a text value keeps its first bytes and is padded, a number
// keeps its last bytes and is padded with blanks on the left.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>

namespace fuzz_reference {

inline std::string FillBytes(std::string value, size_t width, bool numeric, char pad) {
  std::string out;
  for (size_t first; (first = value.find('@')) != std::string::npos;) {
    const size_t second = value.find('@', first + 1);
    if (second == std::string::npos) break;
    out += value.substr(0, second + 1);  // the prefix in full, then the code
    width -= std::min(width, first);
    value.erase(0, second + 1);
  }
  if (value.size() >= width) return out + (numeric ? value.substr(value.size() - width) : value.substr(0, width));
  return out + (numeric ? std::string(width - value.size(), ' ') + value
                        : value + std::string(width - value.size(), pad));
}

}  // namespace fuzz_reference
