// The compiled help file's layout, for its writer and its reader alike.
// Numbers are little-endian; a file is:
//   header (kHelpHeaderSize bytes, fields at the offsets below)
//   name offsets: one word per topic 1..highest (kHelpNoName: none)
//   name block: per name a length byte and its characters, each complemented
//   index: one word per entry, a topic number
//   topic table: per topic 1..highest a long offset (kHelpAbsentTopic: none) and a word length
//   packed topic texts
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace helpfile {

inline constexpr std::string_view kHelpIdentifier = "OPH1";

inline constexpr size_t kHelpHighestTopicAt = 4;
inline constexpr size_t kHelpLargestTopicAt = 6;
inline constexpr size_t kHelpIndexEntriesAt = 8;
inline constexpr size_t kHelpNameBlockSizeAt = 10;
inline constexpr size_t kHelpReservedAt = 12;
inline constexpr size_t kHelpNameWidthAt = 13;
inline constexpr size_t kHelpPreferredWidthAt = 14;
inline constexpr size_t kHelpScrollingAt = 15;  // nonzero: scrolling help; 0: plain, page by page
inline constexpr size_t kHelpLongestLineAt = 16;
inline constexpr size_t kHelpPackingTableAt = 18;  // 16 bytes
inline constexpr size_t kHelpHeaderSize = 34;

inline constexpr size_t kHelpTopicEntrySize = 6;
inline constexpr uint32_t kHelpAbsentTopic = 0xFFFFFFFFu;
inline constexpr uint16_t kHelpNoName = 0xFFFF;

// Reading and writing the numbers; the reader checks `at` first.
inline uint16_t HelpWord(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
inline uint32_t HelpLong(const std::string& b, size_t at) {
  return static_cast<uint32_t>(HelpWord(b, at)) | static_cast<uint32_t>(HelpWord(b, at + 2)) << 16;
}
inline void PutHelpWord(std::string* out, uint32_t value) {
  *out += static_cast<char>(value & 0xFF);
  *out += static_cast<char>(value >> 8 & 0xFF);
}
inline void PutHelpLong(std::string* out, uint32_t value) {
  PutHelpWord(out, value & 0xFFFF);
  PutHelpWord(out, value >> 16);
}

// A topic name as the name block holds it: its length, then its characters,
// each complemented. The reader takes seven bits of the length.
inline std::string EncodeHelpName(std::string_view name) {
  std::string out(1, static_cast<char>(~name.size()));
  for (char c : name) out += static_cast<char>(~c);
  return out;
}
inline size_t HelpNameLength(char lengthByte) { return static_cast<uint8_t>(~lengthByte) & 0x7F; }
inline std::string DecodeHelpName(std::string_view characters) {
  std::string name(characters);
  for (char& c : name) c = static_cast<char>(~c);
  return name;
}

}  // namespace helpfile
