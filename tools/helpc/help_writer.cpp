/*
 * WriteHelpFile ends every topic text with the end code, chooses one packing table from all of
 * them, then packs and measures each. The measurements are checked against the limits and then
 * fill the header. Errors are gathered so that several can be reported in one run, except that a
 * file growing too large stops the work at once. The caller's bytes are set only on success.
 */
#include "helpc/help_writer.h"

#include <algorithm>

#include "helpfile/help_file.h"
#include "helpfile/help_pack.h"
#include "helpfile/help_writer.h"

namespace helpc {

namespace {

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
  // Diagnostics already in the list, such as the parser's warnings, must not make the writing
  // fail; only those added from here on count.
  size_t errors = diagnostics->size();
  auto error = [&](int line, std::string message) {
    diagnostics->push_back({line, false, std::move(message)});
  };

  std::vector<std::string> texts;
  for (const CompiledTopic& topic : document.topics) {
    texts.push_back(topic.text + char(helpfile::kHelpEnd));
  }
  const helpfile::PackingTable table = helpfile::ChoosePackingTable(texts);

  // Topics come in ascending order, so the last has the highest number. Topic n takes slot n - 1:
  // topics 1 and 4 make four slots, with the middle two left empty.
  const uint16_t highest = document.topics.empty() ? 0 : document.topics.back().number;
  helpfile::HelpContents contents;
  contents.names.resize(highest);
  contents.packedTexts.resize(highest);
  size_t largest = 0;
  size_t nameBytes = 0;
  size_t nameWidth = 0;
  uint64_t packedSize = 0;
  for (size_t i = 0; i < document.topics.size(); ++i) {
    const CompiledTopic& topic = document.topics[i];
    const std::string& pack = contents.packedTexts[topic.number - 1].emplace(helpfile::PackHelpText(texts[i], table));
    packedSize += pack.size();
    if (packedSize > helpfile::kHelpMaxFileSize) {
      error(0, TooLarge());  // at once: the texts still to pack could take all memory
      return false;
    }
    // The larger of the two forms counts: 300 bytes that pack to 180 need 300.
    size_t buffer = std::max(texts[i].size(), pack.size());
    if (buffer > helpfile::kHelpMaxTopicBuffer) {
      error(topic.line, "topic " + std::to_string(topic.number) + " needs " +
                            std::to_string(buffer) + " bytes: at most 65520 fit the reader's buffer");
    }
    largest = std::max(largest, buffer);
    if (topic.hasName) {
      contents.names[topic.number - 1] = topic.name;
      // Each name takes one byte beyond its characters, so "Edit" adds 5.
      nameBytes += 1 + topic.name.size();
      nameWidth = std::max(nameWidth, topic.name.size());
    }
  }
  if (nameBytes > 0xFFFF) error(0, "the topic names take more than 65535 bytes");
  if (document.index.size() > 0xFFFF) error(0, "more than 65535 index entries");
  if (diagnostics->size() > errors) return false;
  // Laid out only once the file is known to be written.
  size_t longestLine = 0;
  for (const std::string& text : texts) {
    longestLine = std::max(longestLine, LongestLine(text, document.scrolling));
  }

  helpfile::HelpHeader& header = contents.header;
  // The buffer check above has returned by now for any size that would not fit 16 bits.
  header.largestTopicSize = static_cast<uint16_t>(largest);
  header.nameWidth = static_cast<uint8_t>(nameWidth);
  header.preferredWidth = static_cast<uint8_t>(document.preferredWidth);
  header.scrolling = document.scrolling;
  header.longestLine = static_cast<uint16_t>(std::min<size_t>(longestLine, 0xFFFF));
  header.packingTable = table;
  contents.index = document.index;
  // The image is at most the header, names, index and table beyond the
  // packed texts already bounded above.
  std::string out = helpfile::WriteHelpImage(contents);
  // The running sum covered packed texts alone, so texts just under the limit can still go over it
  // here.
  if (out.size() > helpfile::kHelpMaxFileSize) {
    error(0, TooLarge());
    return false;
  }
  *bytes = std::move(out);
  return true;
}

}  // namespace helpc
