// The compiled help file (identifier "OPH1"): opening and checking it, topic
// names, the topic index, and topics unpacked and laid out for the help window.
// The file is outside input: every offset and length is checked against the
// file before use, so a damaged file gives a status or what is sound in it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dos/errors.h"
#include "dos/located_file.h"

namespace helpfile {

// What the reader answers: these, or the DOS error of a read that failed
// (kDiskReadError, 100, for a short file) by the same number (HelpStatusOf).
enum HelpStatus : int {
  kHelpOk = 0,
  kHelpNoMemory = 8,          // the largest topic would not fit one buffer
  kHelpBadIdentifier = 8220,  // the file does not start with "OPH1"
  kHelpNoTopic = 18221,       // a topic above the highest, or marked absent
};
inline HelpStatus HelpStatusOf(dos::ErrorCode error) { return static_cast<HelpStatus>(static_cast<int>(error)); }

// Largest text buffer the reader allocates for one topic (one heap block).
inline constexpr uint32_t kHelpMaxTopicBuffer = 65520;
// Files above this size are refused as too big for memory.
inline constexpr uint64_t kHelpMaxFileSize = 64ull << 20;

inline constexpr size_t kHelpMaxSelectable = 50;  // selectable cross-references per topic
inline constexpr size_t kHelpMaxPages = 20;       // pages of one plain topic

// Codes of the unpacked topic text.
enum HelpCode : uint8_t {
  kHelpEnd = 0,
  kHelpEmphasis1 = 1,
  kHelpEmphasis2 = 2,
  kHelpEmphasis3 = 3,
  kHelpXref = 4,        // followed by the target topic, low byte first
  kHelpXrefColor = 5,  // around the reference's visible text
  kHelpPageBreak = 12,
  kHelpLineEnd = 13,
};
inline constexpr size_t kHelpMaxEmphasisDepth = 4;

struct HelpHeader {
  uint16_t highestTopic = 0;
  uint16_t largestTopicSize = 0;  // bytes of the text buffer
  uint16_t indexEntries = 0;      // as stored; see HelpFile::Index() for the usable ones
  uint16_t nameBlockSize = 0;
  uint8_t reserved = 0;           // byte 12, not used
  uint8_t nameWidth = 0;          // column width of the topic index
  uint8_t preferredWidth = 0;     // window width when the caller gives no right edge
  bool scrolling = false;         // false: plain help, shown page by page
  uint16_t longestLine = 0;       // limits horizontal scrolling
  std::array<uint8_t, 16> packingTable{};
};

// A piece of one line drawn in one colour.
struct HelpRun {
  std::string text;
  uint8_t emphasis = 0;     // innermost active emphasis 1-3, 0 for normal text
  bool xrefColor = false;  // inside a cross-reference's colour switch
  int reference = -1;       // index into HelpTopic::references, -1 if not selectable
};

struct HelpLine {
  std::vector<HelpRun> runs;
};

struct HelpPage {
  std::vector<HelpLine> lines;
};

// A selectable cross-reference and where its text begins.
struct HelpReference {
  uint16_t topic = 0;
  size_t page = 0;
  size_t line = 0;
  size_t column = 0;  // 0-based, counted in characters of the line
};

struct HelpTopic {
  uint16_t number = 0;
  std::string name;
  std::vector<HelpPage> pages;  // at least one; scrolling help has exactly one
  std::vector<HelpReference> references;
};

// Lays out unpacked topic text (codes above) into pages, lines and runs.
HelpTopic ParseHelpText(const std::string& text, bool scrolling);

class HelpFile {
 public:
  // Reads the file through the DOS layer and checks it.
  [[nodiscard]] HelpStatus Open(const std::string& dosName);
  [[nodiscard]] HelpStatus Open(const dos::LocatedFile& located);
  // The same checks on a file image already in memory.
  [[nodiscard]] HelpStatus OpenBytes(std::string bytes);

  const HelpHeader& Header() const { return header_; }
  // "" for a topic without a name (or a damaged one).
  std::string TopicName(uint16_t topic) const;
  // The index entries that name a topic present in the file, in file order.
  const std::vector<uint16_t>& Index() const { return index_; }
  bool HasTopic(uint16_t topic) const;

  // Unpacked text of a topic: kHelpOk, kHelpNoTopic, or kDiskReadError (text
  // past the end of the file) or kHelpNoMemory (packed text larger than the buffer).
  [[nodiscard]] HelpStatus UnpackTopic(uint16_t topic, std::string* text) const;
  // Unpacks and lays out a topic as CurrentTopic(); on failure the current
  // topic is left as it was.
  [[nodiscard]] HelpStatus LoadTopic(uint16_t topic);
  const HelpTopic& CurrentTopic() const { return current_; }

 private:
  struct TopicEntry {
    uint32_t offset;
    uint16_t length;
  };
  const TopicEntry* Entry(uint16_t topic) const;

  std::string bytes_;
  HelpHeader header_;
  size_t nameOffsetsAt_ = 0;
  size_t nameBlockAt_ = 0;
  std::vector<uint16_t> index_;
  std::vector<TopicEntry> topics_;
  HelpTopic current_;
};

}  // namespace helpfile
