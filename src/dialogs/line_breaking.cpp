#include "dialogs/line_breaking.h"

#include <algorithm>

#include "dos/text_utils.h"
#include "kit/backend/geometry.h"

namespace dialogs {
namespace {

constexpr size_t kShortTextMax = 252;
constexpr size_t kShortLines = 4;
constexpr int kLongLines = 17;
constexpr int kShortMinWidth = 34;
constexpr int kLongMinWidth = 38;

int LongestLine(const std::vector<std::string>& lines) {
  size_t longest = 0;
  for (const std::string& l : lines) longest = std::max(longest, l.size());
  return static_cast<int>(longest);
}

// Lines of a long text as its carriage returns close them.
class LongLineMaker {
 public:
  // A closed buffer becomes one or more lines; text that does not fit on the
  // 17th line is dropped. Answers false when the buffer would open an 18th
  // line (`atEnd`: at the terminator, any line beyond the 17th).
  bool Close(bool atEnd) {
    if (!atEnd && lines_.size() >= kLongLines) return false;
    do {
      if (lines_.size() >= kLongLines) return false;
      if (buffer_.size() <= kMessageLineWidth) {
        lines_.push_back(dos::TrimBlanks(buffer_));
        buffer_.clear();
      } else {
        const std::string first = WordWrap(buffer_, kMessageLineWidth).line;
        lines_.push_back(dos::TrimBlanks(first));
        // The blanks after the break stay; the next line's trim drops them.
        buffer_.erase(0, first.size());
      }
    } while (!buffer_.empty() && (atEnd || lines_.size() < kLongLines));
    buffer_.clear();
    return true;
  }
  void Append(char c) { buffer_ += c; }
  std::vector<std::string>& Lines() { return lines_; }

 private:
  std::string buffer_;
  std::vector<std::string> lines_;
};

}  // namespace

WrappedLine WordWrap(const std::string& text, size_t margin) {
  const size_t len = text.size();
  if (len <= margin) return {text, ""};
  // Positions count from 1 as in the rule; text[i - 1] is character i.
  size_t i = margin;
  while (i < len && text[i - 1] != ' ') ++i;
  while (i > 0 && text[i - 1] == ' ') --i;
  if (i > margin) {
    while (i > 0 && text[i - 1] != ' ') --i;
    while (i > 0 && text[i - 1] == ' ') --i;
    // Nothing but blanks before the crossing word: a break there would make
    // an empty line and no progress.
    if (i == 0) i = margin;
  }
  size_t restStart = i;
  while (restStart < len && text[restStart] == ' ') ++restStart;
  return {text.substr(0, i), text.substr(restStart)};
}

MessageLines BreakShortText(const std::string& text) {
  MessageLines m;
  std::string rest = text.substr(0, kShortTextMax);
  do {
    if (rest.size() <= kMessageLineWidth) {
      m.lines.push_back(rest);
      rest.clear();
    } else {
      WrappedLine w = WordWrap(rest, kMessageLineWidth);
      m.lines.push_back(std::move(w.line));
      rest = std::move(w.rest);
    }
  } while (!rest.empty() && m.lines.size() < kShortLines);
  m.width = std::max(LongestLine(m.lines) + 4, kShortMinWidth);
  return m;
}

MessageLines BreakLongText(const LongText& text, const std::string& title) {
  MessageLines m;
  LongLineMaker maker;
  const uint16_t len = text.Length();
  for (uint16_t i = 0; i < len && !m.tooMany; ++i) {
    const char c = text.buffer[i];
    if (c == '\r') {
      m.tooMany = !maker.Close(false);
    } else if (c != '\n') {
      maker.Append(c);
    }
  }
  if (!m.tooMany && (len == 0 || text.buffer[len - 1] != '\r')) m.tooMany = !maker.Close(true);
  m.lines = std::move(maker.Lines());
  // A title longer than the screen allows is cut by the frame, not the box.
  m.width = std::min(std::max({LongestLine(m.lines) + 4, kLongMinWidth,
                               static_cast<int>(title.size()) + 8}),
                     kit::kScreenCols - 2);
  return m;
}

}  // namespace dialogs
