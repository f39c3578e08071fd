// The nibble packing of topic texts: the 15 most frequent bytes get one
// nibble each, every other byte is nibble 15 and two nibbles of the byte.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace helpfile {

using PackingTable = std::array<uint8_t, 16>;

// The 15 most frequent bytes of all texts, ties to the lower byte; unused
// places and the 16th byte are 0.
PackingTable ChoosePackingTable(const std::vector<std::string>& texts);

// Nibbles low half first; an odd count ends with a lone 15, which the
// reader drops as a literal cut off.
std::string PackHelpText(const std::string& text, const PackingTable& table);

// Unpacks nibble-coded text: codes 0-14 stand for table[code], 15 and two
// more nibbles (low, high) for a literal byte. Stops when `packed` is used up
// or `limit` bytes are made.
std::string UnpackHelpText(const std::string& packed, const PackingTable& table, size_t limit);

}  // namespace helpfile
