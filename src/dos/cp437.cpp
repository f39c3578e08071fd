// The one CP437 <-> Unicode table of the layer, for host file names.
#include <array>
#include <cstdint>
#include <string>

#include "dos/host_names.h"
#include "dos/path.h"

namespace dos {

namespace {

// Indexed by byte minus 0x80, so the order is the encoding itself: moving an entry changes both
// directions of the conversion. The values are all different, so the search in Cp437Byte has at
// most one match.
constexpr std::array<char16_t, 128> kHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// Writes one to three bytes, which covers the table, whose largest value is 0x25A0. For example
// 0x00E9 becomes C3 A9, and 0x2592 becomes E2 96 92.
void AppendUtf8(char32_t cp, std::string* out) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at s[*i]; answers false (and steps one byte) when malformed.
bool DecodeUtf8(const std::string& s, size_t* i, char32_t* cp) {
  const auto lead = static_cast<unsigned char>(s[*i]);
  // The count of leading one bits gives the length; a continuation byte (0x80-0xBF) or a byte from
  // 0xF8 up begins nothing and gives 0.
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  // A sequence cut off by the end of the string is refused here, so the loop below can index s
  // without a check of its own.
  if (length == 0 || *i + length > s.size()) {
    ++*i;
    return false;
  }
  // The shifted mask leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
  // for four.
  char32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(s[*i + k]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead is skipped, so the byte that broke the sequence is tried again as a lead: C3
      // 41 comes out as "_A", not as a single '_'.
      ++*i;
      return false;
    }
    value = value << 6 | (next & 0x3F);
  }
  *i += length;
  *cp = value;
  return true;
}

// The CP437 byte for a code point, or -1.
int Cp437Byte(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  for (size_t k = 0; k < kHigh.size(); ++k) {
    if (kHigh[k] == cp) return static_cast<int>(0x80 + k);
  }
  return -1;
}

// Converts; unmappable or malformed characters become `substitute`. Answers whether none did.
bool Convert(const std::string& s, std::string* out, char substitute) {
  out->clear();
  bool exact = true;
  for (size_t i = 0; i < s.size();) {
    char32_t cp = 0;
    const int byte = DecodeUtf8(s, &i, &cp) ? Cp437Byte(cp) : -1;
    if (byte < 0) exact = false;
    // One substitute stands for a whole unmappable character but for just one byte of a malformed
    // sequence, since that is how far DecodeUtf8 stepped.
    out->push_back(byte < 0 ? substitute : static_cast<char>(byte));
  }
  return exact;
}

}  // namespace

std::string Cp437ToUtf8(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    const auto byte = static_cast<unsigned char>(c);
    AppendUtf8(byte < 0x80 ? byte : kHigh[byte - 0x80], &out);
  }
  return out;
}

std::string Utf8ToCp437(const std::string& s) {
  std::string out;
  Convert(s, &out, '_');
  return out;
}

// `out` is filled even when the answer is false, with '_' in the places that did not convert.
bool Utf8ToCp437Exact(const std::string& s, std::string* out) { return Convert(s, out, '_'); }

}  // namespace dos
