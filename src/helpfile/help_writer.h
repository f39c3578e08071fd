// Writes the bytes of a help file (help_layout.h) from its parts, the topic
// texts already packed: the one writer of the layout the reader reads.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "helpfile/help_file.h"

namespace helpfile {

struct HelpContents {
  // Taken as given but for highestTopic, indexEntries and nameBlockSize,
  // which come from the parts below.
  HelpHeader header;
  std::vector<std::optional<std::string>> names;        // topics 1, 2, ...; nullopt: no name
  std::vector<uint16_t> index;                          // topic numbers, in order
  std::vector<std::optional<std::string>> packedTexts;  // as many as names; nullopt: no such topic
};

// Every size must fit its field (the caller checks them: names within
// 65535 bytes, at most 65535 topics and index entries, offsets in 32 bits).
std::string WriteHelpImage(const HelpContents& contents);

}  // namespace helpfile
