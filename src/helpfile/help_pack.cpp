/*
 * Picks the code table from byte counts, then packs and unpacks text with it. Both directions need
 * the same table and take the low nibble of a byte first. A byte in the table costs one nibble,
 * any other three.
 */
#include "helpfile/help_pack.h"

#include <algorithm>
#include <numeric>

namespace helpfile {

PackingTable ChoosePackingTable(const std::vector<std::string>& texts) {
  std::array<uint64_t, 256> counts{};
  for (const std::string& text : texts) {
    for (char c : text) ++counts[static_cast<uint8_t>(c)];
  }
  std::array<int, 256> order;
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return counts[a] > counts[b]; });
  PackingTable table{};
  // Stops at the first byte that never occurs, leaving the remaining places 0.
  for (size_t i = 0; i < 15 && counts[order[i]] > 0; ++i) table[i] = static_cast<uint8_t>(order[i]);
  return table;
}

std::string PackHelpText(const std::string& text, const PackingTable& table) {
  std::array<int, 256> code;
  // 15 marks a byte without a place in the table, to be written as a literal.
  code.fill(15);
  // Unused places hold 0 too; only the first place of a byte counts.
  for (int i = 14; i >= 0; --i) code[table[i]] = i;
  std::string packed;
  bool half = false;
  auto put = [&](uint8_t nibble) {
    if (half) {
      packed.back() = static_cast<char>(static_cast<uint8_t>(packed.back()) | nibble << 4);
    } else {
      packed += static_cast<char>(nibble);
    }
    half = !half;
  };
  for (char c : text) {
    uint8_t b = static_cast<uint8_t>(c);
    put(static_cast<uint8_t>(code[b]));
    // Byte 0x41 outside the table gives nibbles 15, 1, 4; alone in a text it packs to 1F F4, the
    // last F being filler.
    if (code[b] == 15) {
      put(b & 0x0F);
      put(b >> 4);
    }
  }
  // A filler of 0 would unpack as an extra table[0].
  if (half) put(15);
  return packed;
}

std::string UnpackHelpText(const std::string& packed, const PackingTable& table, size_t limit) {
  std::string out;
  int literalNibbles = -1;  // -1: not in a literal; else nibbles of it read so far
  uint8_t literal = 0;
  for (char byte : packed) {
    for (int shift = 0; shift <= 4; shift += 4) {
      // Tested per nibble, since one packed byte can yield two characters.
      if (out.size() >= limit) return out;
      uint8_t code = (static_cast<uint8_t>(byte) >> shift) & 0x0F;
      if (literalNibbles == 0) {
        literal = code;
        literalNibbles = 1;
      } else if (literalNibbles == 1) {
        out += static_cast<char>(literal | code << 4);
        literalNibbles = -1;
      } else if (code == 15) {
        literalNibbles = 0;
      } else {
        out += static_cast<char>(table[code]);
      }
    }
  }
  return out;
}

}  // namespace helpfile
