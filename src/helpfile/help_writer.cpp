/*
 * Builds the whole help image in memory, in file order: header, name offsets, names, topic index,
 * topic entries, texts. The names are encoded first because the header carries their total size.
 */
#include "helpfile/help_writer.h"

#include "helpfile/help_layout.h"

namespace helpfile {

std::string WriteHelpImage(const HelpContents& contents) {
  const size_t topics = contents.packedTexts.size();
  std::string names;
  std::string nameOffsets;
  // Offsets count from the start of the name block, so encoded names of 6 and 4 bytes around an
  // unnamed topic give 0, kHelpNoName, 6. Topics past the end of names count as unnamed.
  for (size_t t = 0; t < topics; ++t) {
    const std::optional<std::string>& name = t < contents.names.size() ? contents.names[t] : std::nullopt;
    PutHelpWord(&nameOffsets, name ? static_cast<uint32_t>(names.size()) : kHelpNoName);
    if (name) names += EncodeHelpName(*name);
  }

  const HelpHeader& h = contents.header;
  std::string out(kHelpIdentifier);
  PutHelpWord(&out, static_cast<uint32_t>(topics));
  PutHelpWord(&out, h.largestTopicSize);
  PutHelpWord(&out, static_cast<uint32_t>(contents.index.size()));
  PutHelpWord(&out, static_cast<uint32_t>(names.size()));
  out += static_cast<char>(h.reserved);
  out += static_cast<char>(h.nameWidth);
  out += static_cast<char>(h.preferredWidth);
  out += static_cast<char>(h.scrolling ? 1 : 0);
  PutHelpWord(&out, h.longestLine);
  out.append(reinterpret_cast<const char*>(h.packingTable.data()), h.packingTable.size());
  out += nameOffsets;
  out += names;
  for (uint16_t topic : contents.index) PutHelpWord(&out, topic);

  // Texts start after an entry table not yet written, so its size is added before the loop makes
  // out grow.
  uint64_t offset = out.size() + kHelpTopicEntrySize * topics;
  std::string texts;
  for (const std::optional<std::string>& packed : contents.packedTexts) {
    PutHelpLong(&out, packed ? static_cast<uint32_t>(offset + texts.size()) : kHelpAbsentTopic);
    PutHelpWord(&out, packed ? static_cast<uint32_t>(packed->size()) : 0);
    if (packed) texts += *packed;
  }
  out += texts;
  return out;
}

}  // namespace helpfile
