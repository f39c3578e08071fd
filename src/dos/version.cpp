/*
 * Takes the DOS version from the environment variable DOS_VERSION, falling back to the default
 * Version when it is missing or malformed. Nothing is cached, so each call reads the variable
 * again.
 */
#include "dos/version.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace dos {

namespace {

// "5.0", "6.22", "20.0"; one digit after the point is tenths, as DOS counts (6.2 = 6.20).
bool ParseVersion(const std::string& text, Version* version) {
  const size_t dot = text.find('.');
  const std::string major = text.substr(0, dot);
  const std::string minor = dot == std::string::npos ? "0" : text.substr(dot + 1);
  auto digits = [](const std::string& s) {
    // Two digits at most, so std::stoi below can neither throw nor overflow.
    if (s.empty() || s.size() > 2) return false;
    for (char c : s) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
  };
  if (!digits(major) || !digits(minor)) return false;
  version->major = std::stoi(major);
  // "6.2" gives 2 * 10 = 20, while "6.02" gives 2.
  version->minor = std::stoi(minor) * (minor.size() == 1 ? 10 : 1);
  return true;
}

}  // namespace

Version DosVersion() {
  Version version;
  const char* text = std::getenv("DOS_VERSION");
  if (text == nullptr || !ParseVersion(text, &version)) return Version{};
  return version;
}

bool IsOS2Session() { return DosVersion().major >= 10; }

}  // namespace dos
