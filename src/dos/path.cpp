#include "dos/path.h"

#include <array>
#include <cctype>
#include <vector>

#include "dos/drives.h"

namespace dos {

namespace {

// The built-in country map: the only codes of 128-165 that have an upper-case form.
constexpr std::array<unsigned char, 38> kHighUpper = {
    128, 154, 69,  65,  142, 65,  143, 128, 69,  69,  69,  73,  73,  73, 142, 143, 144, 146, 146,
    79,  153, 79,  85,  85,  89,  153, 154, 155, 156, 157, 158, 159, 65, 73,  79,  85,  165, 165,
};

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Splits on both separators, leaving out empty parts.
std::vector<std::string> SplitComponents(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (IsSeparator(c)) {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

}  // namespace

// Every name of a listing is checked byte by byte: one table lookup each.
constexpr std::array<bool, 256> kDosNameChars = [] {
  std::array<bool, 256> allowed{};
  for (int c = '!'; c < 256; ++c) allowed[c] = c != 0x7F;
  for (const char* refused = "\"*+,./:;<=>?[\\]|"; *refused != '\0'; ++refused) {
    allowed[static_cast<unsigned char>(*refused)] = false;
  }
  return allowed;
}();

bool IsDosNameChar(unsigned char c) { return kDosNameChars[c]; }

unsigned char UpCase(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  if (c >= 128 && c <= 165) return kHighUpper[c - 128];
  return c;
}

std::string UpperCase(const std::string& s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(UpCase(static_cast<unsigned char>(c)));
  return out;
}

std::string FullPath(const std::string& name) {
  // DOS names end at a NUL, as DOS reads them; a NUL kept here would hide a
  // ".." from the resolution below and let the host see it above the root.
  std::string dosPath = name.substr(0, name.find('\0'));
  // Blanks before a typed path are not part of it, as on DOS's command line.
  dosPath.erase(0, dosPath.find_first_not_of(' '));
  char drive = CurrentDrive();
  std::string rest = dosPath;
  if (dosPath.size() >= 2 && dosPath[1] == ':' && std::isalpha(static_cast<unsigned char>(dosPath[0]))) {
    drive = static_cast<char>(std::toupper(static_cast<unsigned char>(dosPath[0])));
    rest = dosPath.substr(2);
  }
  std::vector<std::string> parts;
  if (rest.empty() || !IsSeparator(rest[0])) {
    const std::string current = CurrentDirectory(drive);  // "" for an unmapped drive
    if (current.size() > 3) parts = SplitComponents(current.substr(3));
  }
  for (std::string& part : SplitComponents(rest)) {
    if (part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    // "JOB1." names JOB1, as DOS reads it.
    while (!part.empty() && part.back() == '.') part.pop_back();
    if (!part.empty()) parts.push_back(std::move(part));
  }
  std::string full{drive, ':', '\\'};
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) full += '\\';
    full += parts[i];
  }
  return full;
}

bool IsValid83(const std::string& component) {
  const size_t dot = component.find('.');
  const size_t baseSize = dot == std::string::npos ? component.size() : dot;
  const size_t extSize = dot == std::string::npos ? 0 : component.size() - dot - 1;
  if (baseSize == 0 || baseSize > 8 || extSize > 3) return false;
  if (dot != std::string::npos && extSize == 0) return false;
  for (size_t i = 0; i < component.size(); ++i) {
    if (i != dot && !IsDosNameChar(static_cast<unsigned char>(component[i]))) return false;
  }
  return true;
}

std::vector<std::string> PathComponents(const std::string& fullPath) {
  return SplitComponents(fullPath.size() > 3 ? fullPath.substr(3) : "");
}

}  // namespace dos
