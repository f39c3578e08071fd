#include "dos/console_text.h"

#include <cstdint>
#include <cstdlib>

#include "dos/cp437.h"

namespace dos {

namespace {

// "en_US.UTF-8", "C.utf8", "de_DE.UTF-8@euro": the codeset follows the dot.
bool NamesUtf8(std::string_view locale) {
  const size_t dot = locale.find('.');
  if (dot == std::string_view::npos) return false;
  std::string codeset;
  for (char c : locale.substr(dot + 1)) {
    if (c == '@') break;
    if (c != '-') codeset += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return codeset == "utf8";
}

}  // namespace

bool ConsoleIsUtf8() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return NamesUtf8(value);
  }
  return false;
}

std::string ConsoleText(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  if (ConsoleIsUtf8()) {
    for (char c : cp437) {
      const auto byte = static_cast<uint8_t>(c);
      // Byte 0 has no glyph of its own; it shows as the blank it looks like.
      AppendUtf8(byte == 0 ? U' ' : Cp437Glyph(byte), &out);
    }
  } else {
    for (char c : cp437) out += c >= 0x20 && c < 0x7F ? c : '?';
  }
  return out;
}

}  // namespace dos
