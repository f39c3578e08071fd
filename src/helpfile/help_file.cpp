#include "helpfile/help_file.h"

#include <cstring>

#include "dos/errors.h"
#include "dos/file.h"

namespace helpfile {

namespace {

uint16_t Word(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

uint32_t Long(const std::string& b, size_t at) {
  return static_cast<uint32_t>(Word(b, at)) | static_cast<uint32_t>(Word(b, at + 2)) << 16;
}

// Walks the text codes and builds the layout: one pass, no look-back.
class TextLayout {
 public:
  explicit TextLayout(bool scrolling) : scrolling_(scrolling) { topic_.pages.emplace_back(); }

  HelpTopic Finish() {
    if (!line_.runs.empty()) EndLine();
    if (topic_.pages.size() > 1 && topic_.pages.back().lines.empty()) topic_.pages.pop_back();
    return std::move(topic_);
  }

  // False once no more text can be shown (the page limit is reached).
  bool PageBreak() {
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
    if (depth_ > 0 && emphasis_[depth_ - 1] == code) {
      --depth_;
    } else if (depth_ < kHelpMaxEmphasisDepth) {
      emphasis_[depth_++] = code;
    }
  }

  void Xref(uint16_t target) {
    pendingTarget_ = target;
    hasPending_ = true;
  }

  void XrefColor() {
    xrefColor_ = !xrefColor_;
    reference_ = -1;
    if (!xrefColor_ || !hasPending_) return;
    hasPending_ = false;
    if (topic_.references.size() == kHelpMaxSelectable) return;
    reference_ = static_cast<int>(topic_.references.size());
    topic_.references.push_back(
        {pendingTarget_, topic_.pages.size() - 1, topic_.pages.back().lines.size(), column_});
  }

  void Character(char c) {
    uint8_t emphasis = depth_ > 0 ? emphasis_[depth_ - 1] : 0;
    auto& runs = line_.runs;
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
        layout.Xref(Word(text, i + 1));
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

std::string UnpackHelpText(const std::string& packed, const std::array<uint8_t, 16>& table,
                           size_t limit) {
  std::string out;
  int literalNibbles = -1;  // -1: not in a literal; else nibbles of it read so far
  uint8_t literal = 0;
  for (char byte : packed) {
    for (int shift = 0; shift <= 4; shift += 4) {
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

int HelpFile::Open(const std::string& dosName) { return Open(dos::Locate(dosName)); }

int HelpFile::Open(const dos::LocatedFile& located) {
  dos::File file;
  int status = file.OpenRead(located);
  uint64_t size = 0;
  if (status == 0) status = file.Size(&size);
  if (status != 0) return status;
  if (size > kHelpMaxFileSize) return kHelpNoMemory;
  std::string bytes(static_cast<size_t>(size), '\0');
  size_t got = 0;
  status = file.Read(bytes.data(), bytes.size(), &got);
  if (status == 0 && got != bytes.size()) status = dos::kDiskReadError;
  int closed = file.Close();
  if (status == 0) status = closed;
  if (status != 0) return status;
  return OpenBytes(std::move(bytes));
}

int HelpFile::OpenBytes(std::string bytes) {
  *this = HelpFile{};
  if (bytes.size() < kHelpHeaderSize) return dos::kDiskReadError;
  if (bytes.compare(0, 4, "OPH1") != 0) return kHelpBadIdentifier;

  HelpHeader h;
  h.highestTopic = Word(bytes, 4);
  h.largestTopicSize = Word(bytes, 6);
  h.indexEntries = Word(bytes, 8);
  h.nameBlockSize = Word(bytes, 10);
  h.reserved = static_cast<uint8_t>(bytes[12]);
  h.nameWidth = static_cast<uint8_t>(bytes[13]);
  h.preferredWidth = static_cast<uint8_t>(bytes[14]);
  h.scrolling = bytes[15] != 0;
  h.longestLine = Word(bytes, 16);
  std::memcpy(h.packingTable.data(), bytes.data() + 18, 16);
  if (h.largestTopicSize > kHelpMaxTopicBuffer) return kHelpNoMemory;

  // 64-bit sums: no 16-bit count can wrap them.
  uint64_t topics = h.highestTopic;
  uint64_t nameOffsetsAt = kHelpHeaderSize;
  uint64_t nameBlockAt = nameOffsetsAt + 2 * topics;
  uint64_t indexAt = nameBlockAt + h.nameBlockSize;
  uint64_t tableAt = indexAt + 2ull * h.indexEntries;
  if (tableAt + 6 * topics > bytes.size()) return dos::kDiskReadError;

  header_ = h;
  nameOffsetsAt_ = static_cast<size_t>(nameOffsetsAt);
  nameBlockAt_ = static_cast<size_t>(nameBlockAt);
  topics_.reserve(h.highestTopic);
  for (size_t i = 0; i < h.highestTopic; ++i) {
    size_t at = static_cast<size_t>(tableAt) + 6 * i;
    topics_.push_back({Long(bytes, at), Word(bytes, at + 4)});
  }
  bytes_ = std::move(bytes);
  for (size_t i = 0; i < h.indexEntries; ++i) {
    uint16_t topic = Word(bytes_, static_cast<size_t>(indexAt) + 2 * i);
    if (HasTopic(topic)) index_.push_back(topic);
  }
  return kHelpOk;
}

const HelpFile::TopicEntry* HelpFile::Entry(uint16_t topic) const {
  if (topic == 0 || topic > topics_.size()) return nullptr;
  const TopicEntry& entry = topics_[topic - 1];
  return entry.offset == 0xFFFFFFFFu ? nullptr : &entry;
}

bool HelpFile::HasTopic(uint16_t topic) const { return Entry(topic) != nullptr; }

std::string HelpFile::TopicName(uint16_t topic) const {
  if (topic == 0 || topic > header_.highestTopic) return "";
  size_t offset = Word(bytes_, nameOffsetsAt_ + 2 * (topic - 1));
  size_t block = header_.nameBlockSize;
  if (offset == 0xFFFF || offset >= block) return "";
  const char* at = bytes_.data() + nameBlockAt_ + offset;
  size_t length = static_cast<uint8_t>(~at[0]) & 0x7F;
  if (offset + 1 + length > block) return "";
  std::string name(at + 1, length);
  for (char& c : name) c = static_cast<char>(~c);
  return name;
}

int HelpFile::UnpackTopic(uint16_t topic, std::string* text) const {
  const TopicEntry* entry = Entry(topic);
  if (entry == nullptr) return kHelpNoTopic;
  if (entry->offset > bytes_.size() || entry->length > bytes_.size() - entry->offset) {
    return dos::kDiskReadError;
  }
  if (entry->length > header_.largestTopicSize) return kHelpNoMemory;
  *text = UnpackHelpText(bytes_.substr(entry->offset, entry->length), header_.packingTable,
                         header_.largestTopicSize);
  return kHelpOk;
}

int HelpFile::LoadTopic(uint16_t topic) {
  std::string text;
  int status = UnpackTopic(topic, &text);
  if (status != kHelpOk) return status;
  current_ = ParseHelpText(text, header_.scrolling);
  current_.number = topic;
  current_.name = TopicName(topic);
  return kHelpOk;
}

}  // namespace helpfile
