/*
 * Loads a compiled help file into memory and turns its topics into pages, lines and coloured runs.
 * Both Open forms end in OpenBytes, which checks the header and the extent of the tables before
 * later lookups index them. LoadTopic chains the rest: UnpackTopic finds the entry and expands its
 * nibbles, ParseHelpText feeds the codes to a TextLayout, and the result replaces the current
 * topic. A topic's text range is checked only when it is unpacked, so one bad entry does not stop
 * the file from opening.
 */
#include "helpfile/help_file.h"

#include <cstring>

#include "dos/errors.h"
#include "dos/file.h"
#include "helpfile/help_layout.h"
#include "helpfile/help_pack.h"

namespace helpfile {

namespace {

// Walks the text codes and builds the layout: one pass, no look-back.
class TextLayout {
 public:
  // EndLine and XrefColor use pages.back(), so the first page must exist before any code is read.
  explicit TextLayout(bool scrolling) : scrolling_(scrolling) { topic_.pages.emplace_back(); }

  HelpTopic Finish() {
    if (!line_.runs.empty()) EndLine();
    // A page break at the very end of the text opens a page that stays empty. It is dropped here,
    // but a sole page is kept even when empty.
    if (topic_.pages.size() > 1 && topic_.pages.back().lines.empty()) topic_.pages.pop_back();
    return std::move(topic_);
  }

  // False once no more text can be shown (the page limit is reached).
  bool PageBreak() {
    // In scrolling help a page break does no more than this: it ends the line.
    EndLine();
    if (scrolling_) return true;
    if (topic_.pages.size() == kHelpMaxPages) return false;
    topic_.pages.emplace_back();
    return true;
  }

  void EndLine() {
    topic_.pages.back().lines.push_back(std::move(line_));
    line_ = HelpLine{};
    column_ = 0;
  }

  void Emphasis(uint8_t code) {
    // Only the innermost code can be closed by repeating it: 1 2 2 1 returns to normal text, while
    // 1 2 1 nests three deep. At full depth a further code is ignored.
    if (depth_ > 0 && emphasis_[depth_ - 1] == code) {
      --depth_;
    } else if (depth_ < kHelpMaxEmphasisDepth) {
      emphasis_[depth_++] = code;
    }
  }

  void Xref(uint16_t target) {
    // Only remembered here; the reference is made when the colour is next switched on. A second
    // target before that replaces the first.
    pendingTarget_ = target;
    hasPending_ = true;
  }

  void XrefColor() {
    xrefColor_ = !xrefColor_;
    reference_ = -1;
    if (!xrefColor_ || !hasPending_) return;
    hasPending_ = false;
    // The pending target is already spent, so a reference past the limit is still coloured but not
    // selectable, and its target cannot attach to later text.
    if (topic_.references.size() == kHelpMaxSelectable) return;
    reference_ = static_cast<int>(topic_.references.size());
    // The current page is already in its list, hence size minus one; the current line is not yet
    // in its own, so the size is its index.
    topic_.references.push_back(
        {pendingTarget_, topic_.pages.size() - 1, topic_.pages.back().lines.size(), column_});
  }

  void Character(char c) {
    uint8_t emphasis = depth_ > 0 ? emphasis_[depth_ - 1] : 0;
    auto& runs = line_.runs;
    // The reference is compared too, so that two references standing side by side do not merge
    // into one run.
    if (runs.empty() || runs.back().emphasis != emphasis ||
        runs.back().xrefColor != xrefColor_ || runs.back().reference != reference_) {
      runs.push_back({std::string(), emphasis, xrefColor_, reference_});
    }
    runs.back().text += c;
    ++column_;
  }

 private:
  bool scrolling_;
  HelpTopic topic_;
  HelpLine line_;
  size_t column_ = 0;
  std::array<uint8_t, kHelpMaxEmphasisDepth> emphasis_{};
  size_t depth_ = 0;
  bool xrefColor_ = false;
  int reference_ = -1;
  uint16_t pendingTarget_ = 0;
  bool hasPending_ = false;
};

}  // namespace

HelpTopic ParseHelpText(const std::string& text, bool scrolling) {
  TextLayout layout(scrolling);
  for (size_t i = 0; i < text.size(); ++i) {
    uint8_t c = static_cast<uint8_t>(text[i]);
    switch (c) {
      case kHelpEnd:
        return layout.Finish();
      case kHelpEmphasis1:
      case kHelpEmphasis2:
      case kHelpEmphasis3:
        layout.Emphasis(c);
        break;
      case kHelpXref:
        if (text.size() - i < 3) return layout.Finish();  // target cut off
        layout.Xref(HelpWord(text, i + 1));
        // Steps over the two target bytes, which would otherwise be read as codes or text.
        i += 2;
        break;
      case kHelpXrefColor:
        layout.XrefColor();
        break;
      case kHelpPageBreak:
        if (!layout.PageBreak()) return layout.Finish();
        break;
      case kHelpLineEnd:
        layout.EndLine();
        break;
      default:
        layout.Character(static_cast<char>(c));
    }
  }
  return layout.Finish();
}

HelpStatus HelpFile::Open(const std::string& dosName) { return Open(dos::Locate(dosName)); }

HelpStatus HelpFile::Open(const dos::LocatedFile& located) {
  dos::File file;
  dos::ErrorCode error = file.OpenRead(located);
  uint64_t size = 0;
  if (error == dos::kOk) error = file.Size(&size);
  if (error != dos::kOk) return HelpStatusOf(error);
  // Checked before the allocation below, which takes its length from the file.
  if (size > kHelpMaxFileSize) return kHelpNoMemory;
  std::string bytes(static_cast<size_t>(size), '\0');
  size_t got = 0;
  error = file.Read(bytes.data(), bytes.size(), &got);
  if (error == dos::kOk && got != bytes.size()) error = dos::kDiskReadError;
  const dos::ErrorCode closed = file.Close();
  // A failed read takes precedence over a failed close.
  if (error == dos::kOk) error = closed;
  if (error != dos::kOk) return HelpStatusOf(error);
  return OpenBytes(std::move(bytes));
}

HelpStatus HelpFile::OpenBytes(std::string bytes) {
  *this = HelpFile{};
  // The fixed header offsets below may be read only after this test. The object has been reset by
  // now, so a refused file leaves no topics of an earlier one.
  if (bytes.size() < kHelpHeaderSize) return HelpStatusOf(dos::kDiskReadError);
  if (bytes.compare(0, kHelpIdentifier.size(), kHelpIdentifier) != 0) return kHelpBadIdentifier;

  HelpHeader h;
  h.highestTopic = HelpWord(bytes, kHelpHighestTopicAt);
  h.largestTopicSize = HelpWord(bytes, kHelpLargestTopicAt);
  h.indexEntries = HelpWord(bytes, kHelpIndexEntriesAt);
  h.nameBlockSize = HelpWord(bytes, kHelpNameBlockSizeAt);
  h.reserved = static_cast<uint8_t>(bytes[kHelpReservedAt]);
  h.nameWidth = static_cast<uint8_t>(bytes[kHelpNameWidthAt]);
  h.preferredWidth = static_cast<uint8_t>(bytes[kHelpPreferredWidthAt]);
  h.scrolling = bytes[kHelpScrollingAt] != 0;
  h.longestLine = HelpWord(bytes, kHelpLongestLineAt);
  std::memcpy(h.packingTable.data(), bytes.data() + kHelpPackingTableAt, h.packingTable.size());
  if (h.largestTopicSize > kHelpMaxTopicBuffer) return kHelpNoMemory;

  // 64-bit sums: no 16-bit count can wrap them.
  uint64_t topics = h.highestTopic;
  uint64_t nameOffsetsAt = kHelpHeaderSize;
  uint64_t nameBlockAt = nameOffsetsAt + 2 * topics;
  uint64_t indexAt = nameBlockAt + h.nameBlockSize;
  uint64_t tableAt = indexAt + 2ull * h.indexEntries;
  // The table comes last, so this one test covers every block before it. With 2 topics, a 10-byte
  // name block and 3 index entries, the blocks start at 34, 38, 48 and 54, and the file needs 66
  // bytes.
  if (tableAt + kHelpTopicEntrySize * topics > bytes.size()) return HelpStatusOf(dos::kDiskReadError);

  header_ = h;
  nameOffsetsAt_ = static_cast<size_t>(nameOffsetsAt);
  nameBlockAt_ = static_cast<size_t>(nameBlockAt);
  topics_.reserve(h.highestTopic);
  for (size_t i = 0; i < h.highestTopic; ++i) {
    size_t at = static_cast<size_t>(tableAt) + kHelpTopicEntrySize * i;
    topics_.push_back({HelpLong(bytes, at), HelpWord(bytes, at + 4)});
  }
  bytes_ = std::move(bytes);
  for (size_t i = 0; i < h.indexEntries; ++i) {
    uint16_t topic = HelpWord(bytes_, static_cast<size_t>(indexAt) + 2 * i);
    // HasTopic looks in topics_, so the topic table must be filled before the index.
    if (HasTopic(topic)) index_.push_back(topic);
  }
  return kHelpOk;
}

const HelpFile::TopicEntry* HelpFile::Entry(uint16_t topic) const {
  // Topics count from 1, the vector from 0.
  if (topic == 0 || topic > topics_.size()) return nullptr;
  const TopicEntry& entry = topics_[topic - 1];
  return entry.offset == kHelpAbsentTopic ? nullptr : &entry;
}

bool HelpFile::HasTopic(uint16_t topic) const { return Entry(topic) != nullptr; }

std::string HelpFile::TopicName(uint16_t topic) const {
  if (topic == 0 || topic > header_.highestTopic) return "";
  size_t offset = HelpWord(bytes_, nameOffsetsAt_ + 2 * (topic - 1));
  size_t block = header_.nameBlockSize;
  if (offset == kHelpNoName || offset >= block) return "";
  const char* at = bytes_.data() + nameBlockAt_ + offset;
  size_t length = HelpNameLength(at[0]);
  // The length byte counts too: at offset 95 of a 100-byte block, 4 characters fit and 5 do not.
  if (offset + 1 + length > block) return "";
  return DecodeHelpName(std::string_view(at + 1, length));
}

HelpStatus HelpFile::UnpackTopic(uint16_t topic, std::string* text) const {
  const TopicEntry* entry = Entry(topic);
  if (entry == nullptr) return kHelpNoTopic;
  // The first test keeps the subtraction from wrapping, and no sum of offset and length is formed
  // that could overflow.
  if (entry->offset > bytes_.size() || entry->length > bytes_.size() - entry->offset) {
    return HelpStatusOf(dos::kDiskReadError);
  }
  if (entry->length > header_.largestTopicSize) return kHelpNoMemory;
  *text = UnpackHelpText(bytes_.substr(entry->offset, entry->length), header_.packingTable,
                         header_.largestTopicSize);
  return kHelpOk;
}

HelpStatus HelpFile::LoadTopic(uint16_t topic) {
  std::string text;
  const HelpStatus status = UnpackTopic(topic, &text);
  if (status != kHelpOk) return status;
  // The parser returns a fresh topic without number or name, so both are set afterwards.
  current_ = ParseHelpText(text, header_.scrolling);
  current_.number = topic;
  current_.name = TopicName(topic);
  return kHelpOk;
}

}  // namespace helpfile
