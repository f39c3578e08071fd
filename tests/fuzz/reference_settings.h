// The reading rules of job files and TAMLET.INI written out plainly, for the
// fuzz targets: lines as every text file has them, 8192 characters kept; a
// UTF-8 byte-order mark before the first line dropped; bytes of code 32 or
// less before a key skipped; a line that begins with no key ignored. Each
// kind of value is stored as the files say, the last line of a key winning
// (an empty character, name or text leaves the value as it was).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dos/path.h"
#include "merge/number_text.h"
#include "reference_lines.h"

namespace fuzz_reference {

// How a key's value is stored: into a field of the record under test.
using Store = std::function<void(const std::string& value)>;

inline Store Character(char* field) {
  return [field](const std::string& v) { if (!v.empty()) *field = v[0]; };
}
inline Store Name(std::string* field) {
  return [field](const std::string& v) { if (!v.empty()) *field = dos::UpperCase(v); };
}
inline Store Text(std::string* field) {
  return [field](const std::string& v) { if (!v.empty()) *field = v; };
}
inline Store Code(std::string* field) {
  return [field](const std::string& v) { *field = v; };
}
inline Store Boolean(bool* field) {
  return [field](const std::string& v) { *field = dos::UpperCase(v) == "TRUE"; };
}
inline Store Number(uint16_t* field) {
  return [field](const std::string& v) {
    std::string n = dos::UpperCase(v);
    n.erase(n.find_last_not_of(' ') + 1);
    (void)merge::ReadNumber16(n, field);  // not a number: the value stays
  };
}
// One of `names` (any case) by its index; another value is the first.
template <typename E>
Store Choice(E* field, std::vector<std::string> names) {
  return [field, names](const std::string& v) {
    *field = static_cast<E>(0);
    for (size_t i = 0; i < names.size(); ++i) {
      if (dos::UpperCase(v) == names[i]) *field = static_cast<E>(i);
    }
  };
}

// Applies every line of `bytes` to the stores of its keys (each key with its '=').
inline void ReadSettingsLikeTheRules(const std::string& bytes, const std::map<std::string, Store>& keys) {
  Lines lines(bytes, 8192);
  for (bool first = true; !lines.AtEnd(); first = false) {
    std::string line = lines.Next();
    if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    size_t start = 0;
    while (start < line.size() && static_cast<unsigned char>(line[start]) <= 32) ++start;
    line.erase(0, start);
    for (const auto& [key, store] : keys) {
      if (line.compare(0, key.size(), key) == 0) {
        store(line.substr(key.size()));
        break;
      }
    }
  }
}

}  // namespace fuzz_reference
