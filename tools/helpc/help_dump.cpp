/*
 * DumpHelpFile prints the settings and the index, then unpacks the topics one after another and
 * hands each text to a TextDump. Targets is built first, because index lines and references share
 * its choice between a topic's name and its number. TextDump settles where the text ends and which
 * emphasis codes pair before Lines walks the bytes once, writing markup where the codes fit it and
 * escapes where they do not.
 */
#include "helpc/help_dump.h"

#include <algorithm>
#include <map>
#include <vector>

namespace helpc {

namespace {

std::string Hex(uint8_t b) {
  const char* digits = "0123456789ABCDEF";
  return std::string("\\x") + digits[b >> 4] + digits[b & 0x0F];
}

bool IsMarkup(char c) { return c == '\\' || c == '{' || c == '}' || c == '[' || c == ']'; }

// One character as source text; `extra` is one more character to escape.
std::string EscapeChar(char c, char extra = '\0') {
  uint8_t b = static_cast<uint8_t>(c);
  // Bytes from 0x7F up are escaped too, so the source stays plain ASCII: 0x82 becomes "\x82".
  if (b < 0x20 || b >= 0x7F) return Hex(b);
  if (IsMarkup(c) || (extra != '\0' && c == extra)) return std::string("\\") + c;
  return std::string(1, c);
}

std::string EscapeName(const std::string& name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    bool edge = i == 0 || i + 1 == name.size();
    // Only a blank at either end is written as \x20: " a b" becomes "\x20a b".
    out += edge && name[i] == ' ' ? Hex(' ') : EscapeChar(name[i]);
  }
  return out;
}

// How to write a topic as a target: by its name when that is unambiguous
// and needs no escapes, else by number.
class Targets {
 public:
  explicit Targets(const helpfile::HelpFile& file) : file_(file) {
    // The counter is wider than a topic number: 16 bits would wrap from 65535 to 0 and never pass
    // a highest topic of 65535.
    for (uint32_t n = 1; n <= file.Header().highestTopic; ++n) {
      if (file.HasTopic(static_cast<uint16_t>(n))) ++uses_[file.TopicName(static_cast<uint16_t>(n))];
    }
  }
  std::string Of(uint16_t topic) const {
    std::string name = file_.TopicName(topic);
    // A name made only of digits could be taken for a topic number, so topic 5 named "12" is
    // written as 5. A '|' in the name would be taken for the separator before a reference's text.
    bool plain = !name.empty() && name.front() != ' ' && name.back() != ' ' &&
                 !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                 std::all_of(name.begin(), name.end(), [](char c) {
                   return c >= 0x20 && c < 0x7F && c != '|' && !IsMarkup(c);
                 });
    // Names that are not plain, empty ones among them, never reach the lookup. When two topics
    // share a name, both are written by number.
    return plain && uses_.at(name) == 1 ? name : std::to_string(topic);
  }

 private:
  const helpfile::HelpFile& file_;
  std::map<std::string, int> uses_;
};

// The text of one topic as verbatim lines. Emphasis codes that pair up as
// the reader nests them become groups; codes that do not, references the
// markup cannot express, and odd bytes become escapes.
class TextDump {
 public:
  TextDump(const std::string& raw, const helpfile::HelpFile& file, const Targets& targets)
      : raw_(raw), file_(file), targets_(targets) {
    // The end must be known first: PairEmphasis sizes role_ by it and looks no further.
    FindEnd();
    PairEmphasis();
  }

  std::string Lines() {
    for (size_t i = 0; i < end_; ++i) {
      uint8_t c = static_cast<uint8_t>(raw_[i]);
      if (c == helpfile::kHelpLineEnd) {
        EndLine();
      } else if (c == helpfile::kHelpPageBreak) {
        EndLine();
        out_ += ".page\n";
      } else if (c >= helpfile::kHelpEmphasis1 && c <= helpfile::kHelpEmphasis3) {
        Code(role_[i] == kOpen ? "{" + std::to_string(c) + " " : role_[i] == kClose ? "}" : Hex(c));
      } else if (c == helpfile::kHelpXref) {
        // Reference answers the last byte it used, and the loop's own step then moves past it.
        i = Reference(i);
      } else {
        Character(EscapeChar(raw_[i]), raw_[i] == ' ');
      }
    }
    // Text after the last line end gets a closing backslash, which tells it from a line that had
    // its line end. A blank before the backslash is no longer last on the line and needs no
    // escape.
    if (!line_.empty()) out_ += "|" + line_ + "\\\n";
    return out_;
  }

 private:
  enum Role : uint8_t { kRaw, kOpen, kClose };

  // The end code, found as the reader finds it: skipping reference targets.
  void FindEnd() {
    end_ = raw_.size();
    for (size_t i = 0; i < raw_.size(); ++i) {
      if (raw_[i] == helpfile::kHelpXref) {
        // The two bytes after the code are a topic number, and either may happen to equal the end
        // code.
        i += 2;
      } else if (raw_[i] == helpfile::kHelpEnd) {
        end_ = i;
        return;
      }
    }
    // The end code was taken as a cut-off target; the compiler adds it again.
    if (!raw_.empty() && raw_.back() == helpfile::kHelpEnd) end_ = raw_.size() - 1;
  }

  void PairEmphasis() {
    role_.assign(end_, kRaw);
    std::vector<size_t> open;
    for (size_t i = 0; i < end_; ++i) {
      uint8_t c = static_cast<uint8_t>(raw_[i]);
      if (c == helpfile::kHelpXref) {
        i += 2;
      } else if (c >= helpfile::kHelpEmphasis1 && c <= helpfile::kHelpEmphasis3) {
        // A code equal to the innermost open one closes it; any other opens a group while the
        // depth allows. With room to nest, 1 2 2 1 gives two groups, while in 1 2 1 nothing pairs
        // and all three stay kRaw.
        if (!open.empty() && raw_[open.back()] == raw_[i]) {
          role_[open.back()] = kOpen;
          role_[i] = kClose;
          open.pop_back();
        } else if (open.size() < helpfile::kHelpMaxEmphasisDepth) {
          open.push_back(i);
        }
      }
    }
  }

  // A reference at `at`; answers the position of its last byte.
  size_t Reference(size_t at) {
    // The layout is the reference code, the topic number in two bytes, a colour code, the visible
    // text and a second colour code. Without both colour codes or with no text between them, there
    // is no markup for it.
    size_t textAt = at + 4;
    size_t close = textAt;
    while (close < end_ && !IsCode(static_cast<uint8_t>(raw_[close]))) ++close;
    bool structured = textAt < end_ && raw_[at + 3] == helpfile::kHelpXrefColor && close < end_ &&
                      raw_[close] == helpfile::kHelpXrefColor && close > textAt;
    // The low byte comes first: 02 01 is topic 258.
    uint16_t topic = structured ? static_cast<uint16_t>(static_cast<uint8_t>(raw_[at + 1]) |
                                                        static_cast<uint8_t>(raw_[at + 2]) << 8)
                                : 0;
    if (!structured || !file_.HasTopic(topic)) {
      std::string codes;
      // A target cut off by the end of the text has fewer than two bytes. Only the code and its
      // target are escaped; Lines goes on with whatever follows.
      size_t last = std::min(at + 2, end_ - 1);
      for (size_t i = at; i <= last; ++i) codes += Hex(static_cast<uint8_t>(raw_[i]));
      Code(codes);
      return last;
    }
    std::string visible = raw_.substr(textAt, close - textAt);
    std::string target = targets_.Of(topic);
    // The short form stands for the topic's name, so any other text is spelled out, as in
    // [[Edit|here]]. Even a topic written by number keeps the short form when its name is what
    // shows.
    if (visible == file_.TopicName(topic)) {
      Code("[[" + target + "]]");
    } else {
      std::string text;
      for (char c : visible) text += EscapeChar(c, '|');
      Code("[[" + target + "|" + text + "]]");
    }
    return close;
  }

  static bool IsCode(uint8_t b) {
    return b <= helpfile::kHelpXrefColor || b == helpfile::kHelpPageBreak ||
           b == helpfile::kHelpLineEnd;
  }

  void Code(const std::string& source) {
    line_ += source;
    realBlankAtEnd_ = false;
  }
  void Character(const std::string& source, bool blank) {
    line_ += source;
    realBlankAtEnd_ = blank;
  }
  void EndLine() {
    // A blank at the end of a line would not survive an editor.
    if (realBlankAtEnd_) line_.replace(line_.size() - 1, 1, Hex(' '));
    out_ += "|" + line_ + "\n";
    line_.clear();
    realBlankAtEnd_ = false;
  }

  const std::string& raw_;
  const helpfile::HelpFile& file_;
  const Targets& targets_;
  size_t end_ = 0;
  std::vector<Role> role_;
  std::string line_;
  // True only when line_ ends in a blank of the text itself. The blank in "{1 " belongs to the
  // markup, and turning it into \x20 would break the group.
  bool realBlankAtEnd_ = false;
  std::string out_;
};

}  // namespace

void DumpHelpFile(const helpfile::HelpFile& file, std::ostream& out) {
  const helpfile::HelpHeader& header = file.Header();
  Targets targets(file);
  out << "; Help source printed from a compiled help file.\n";
  out << ".kind " << (header.scrolling ? "scrolling" : "plain") << "\n";
  out << ".width " << std::to_string(header.preferredWidth) << "\n";
  for (uint16_t topic : file.Index()) out << ".index " << targets.Of(topic) << "\n";
  for (uint32_t n = 1; n <= header.highestTopic && out; ++n) {
    uint16_t topic = static_cast<uint16_t>(n);
    if (!file.HasTopic(topic)) continue;
    std::string name = file.TopicName(topic);
    out << "\n.topic " << std::to_string(n) << (name.empty() ? "" : " " + EscapeName(name)) << "\n";
    std::string raw;
    const helpfile::HelpStatus status = file.UnpackTopic(topic, &raw);
    // The ".topic" line is already out, so an unreadable topic keeps its number and name, and the
    // dump goes on with the next.
    if (status != helpfile::kHelpOk) {
      out << "; the text of this topic could not be read (status " << std::to_string(status) << ")\n";
      continue;
    }
    out << TextDump(raw, file, targets).Lines();
  }
}

}  // namespace helpc
