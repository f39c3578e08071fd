/*
 * Builds the help file in one string: header, packing table, name offsets, names, index, a table
 * of text positions, and the packed texts. The topics are packed and measured first, because the
 * header in front of them states figures such as the largest buffer and the longest line. Tables
 * are ordered by topic number from 1 to the highest, with marks for numbers not in use. A document
 * over a limit yields errors and leaves *bytes untouched.
 */
#include "helpc/help_writer.h"

#include <algorithm>

#include "helpc/help_pack.h"
#include "helpfile/help_file.h"

namespace helpc {

namespace {

// Low byte first: 0x1234 becomes 0x34, 0x12. Higher bits are dropped.
void PutWord(std::string* out, uint32_t value) {
  *out += static_cast<char>(value & 0xFF);
  *out += static_cast<char>(value >> 8 & 0xFF);
}

void PutLong(std::string* out, uint32_t value) {
  PutWord(out, value & 0xFFFF);
  PutWord(out, value >> 16);
}

// A file the help window would refuse to open is no help file.
std::string TooLarge() {
  return "the help file would be larger than " + std::to_string(helpfile::kHelpMaxFileSize >> 20) +
         " MB, the most the help window opens";
}

size_t LongestLine(const std::string& text, bool scrolling) {
  size_t longest = 0;
  for (const helpfile::HelpPage& page : helpfile::ParseHelpText(text, scrolling).pages) {
    for (const helpfile::HelpLine& line : page.lines) {
      size_t width = 0;
      for (const helpfile::HelpRun& run : line.runs) width += run.text.size();
      longest = std::max(longest, width);
    }
  }
  return longest;
}

}  // namespace

bool WriteHelpFile(const HelpDocument& document, std::string* bytes, Diagnostics* diagnostics) {
  // The list may already hold earlier diagnostics; only those added from here on make the writing
  // fail.
  size_t errors = diagnostics->size();
  auto error = [&](int line, std::string message) {
    diagnostics->push_back({line, false, std::move(message)});
  };

  std::vector<std::string> texts;
  for (const CompiledTopic& topic : document.topics) {
    // The end code is added before counting and packing, so it takes part in the table and in the
    // buffer sizes.
    texts.push_back(topic.text + char(helpfile::kHelpEnd));
  }
  PackingTable table = ChoosePackingTable(texts);

  // Relies on the topics being in ascending order.
  uint16_t highest = document.topics.empty() ? 0 : document.topics.back().number;
  std::vector<std::string> packed(highest + size_t{1});
  std::vector<bool> present(highest + size_t{1}, false);
  size_t largest = 0;
  std::string names;
  // 0xFFFF marks a topic without a name. No real offset reaches it, as the names may take 65535
  // bytes in all and each has at least its length byte.
  std::vector<uint16_t> nameOffsets(highest + size_t{1}, 0xFFFF);
  size_t nameWidth = 0;
  uint64_t packedSize = 0;
  for (size_t i = 0; i < document.topics.size(); ++i) {
    const CompiledTopic& topic = document.topics[i];
    std::string& pack = packed[topic.number];
    present[topic.number] = true;
    pack = PackHelpText(texts[i], table);
    packedSize += pack.size();
    if (packedSize > helpfile::kHelpMaxFileSize) {
      error(0, TooLarge());  // at once: the texts still to pack could take all memory
      return false;
    }
    // Packing can make a text longer, since a byte outside the table takes three nibbles, so the
    // larger of the two sizes counts.
    size_t buffer = std::max(texts[i].size(), pack.size());
    if (buffer > helpfile::kHelpMaxTopicBuffer) {
      error(topic.line, "topic " + std::to_string(topic.number) + " needs " +
                            std::to_string(buffer) + " bytes: at most 65520 fit the reader's buffer");
    }
    largest = std::max(largest, buffer);
    if (topic.hasName) {
      nameOffsets[topic.number] = static_cast<uint16_t>(names.size());
      // Length and characters are stored with their bits inverted: length 3 becomes 0xFC.
      names += static_cast<char>(~topic.name.size());
      for (char c : topic.name) names += static_cast<char>(~c);
      nameWidth = std::max(nameWidth, topic.name.size());
    }
  }
  if (names.size() > 0xFFFF) error(0, "the topic names take more than 65535 bytes");
  if (document.index.size() > 0xFFFF) error(0, "more than 65535 index entries");
  // Several errors can gather before this return. It also comes before the sizes are written as
  // 16-bit words.
  if (diagnostics->size() > errors) return false;
  // Laid out only once the file is known to be written.
  size_t longestLine = 0;
  for (const std::string& text : texts) {
    longestLine = std::max(longestLine, LongestLine(text, document.scrolling));
  }

  std::string out = "OPH1";
  PutWord(&out, highest);
  PutWord(&out, static_cast<uint32_t>(largest));
  PutWord(&out, static_cast<uint32_t>(document.index.size()));
  PutWord(&out, static_cast<uint32_t>(names.size()));
  out += '\0';
  out += static_cast<char>(nameWidth);
  out += static_cast<char>(document.preferredWidth);
  out += static_cast<char>(document.scrolling ? 1 : 0);
  // A longer line is capped here, not refused.
  PutWord(&out, static_cast<uint32_t>(std::min<size_t>(longestLine, 0xFFFF)));
  out.append(reinterpret_cast<const char*>(table.data()), table.size());
  for (uint32_t topic = 1; topic <= highest; ++topic) PutWord(&out, nameOffsets[topic]);
  out += names;
  for (uint16_t topic : document.index) PutWord(&out, topic);

  // The position table takes 6 bytes per number, 4 for the offset and 2 for the size. With 100
  // bytes written and 3 as the highest number, the texts start at 118.
  uint64_t offset = out.size() + 6ull * highest;
  std::string packedTexts;
  for (uint32_t topic = 1; topic <= highest; ++topic) {
    const std::string& pack = packed[topic];
    // An unused number gets all ones as its offset and a size of 0.
    PutLong(&out, present[topic] ? static_cast<uint32_t>(offset + packedTexts.size()) : 0xFFFFFFFFu);
    PutWord(&out, static_cast<uint32_t>(pack.size()));
    packedTexts += pack;
  }
  // The check while packing counted the texts alone; this one includes everything before them.
  if (offset + packedTexts.size() > helpfile::kHelpMaxFileSize) {
    error(0, TooLarge());
    return false;
  }
  out += packedTexts;
  *bytes = std::move(out);
  return true;
}

}  // namespace helpc
