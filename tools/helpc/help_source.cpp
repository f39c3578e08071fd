/*
 * Compiles help source in two passes over its lines. The first collects the sound .topic lines, so
 * that references and .index can name topics declared further down; the second carries out
 * directives and gathers text. Paragraph lines wait until a blank line, a directive, a verbatim
 * line or the end of the source flushes them through the markup parser and Reflow, while lines
 * starting with '|' are parsed one at a time. Both routes end in the TopicText of the open topic,
 * whose finished string goes into the document. Errors are collected and do not stop the run.
 */
#include "helpc/help_source.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "helpc/help_markup.h"
#include "helpc/help_reflow.h"
#include "helpc/topic_names.h"
#include "helpfile/help_file.h"

namespace helpc {

namespace {

// Also lets the help writer store a name's length in a single byte.
constexpr size_t kMaxNameLength = 127;
constexpr const char* kCutShort =
    "the end code \\x00 would cut the topic short: it cannot stand in a topic's text";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A tab counts as one column, the same as a blank.
size_t Indent(std::string_view s) {
  size_t n = 0;
  while (n < s.size() && IsBlank(s[n])) ++n;
  return n;
}

// Empty lines are kept, so an index plus 1 is the source line number. A final line end opens no
// further line: "a\nb\n" gives two lines.
std::vector<std::string> SplitLines(const std::string& source) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < source.size()) {
    size_t end = source.find('\n', start);
    if (end == std::string::npos) end = source.size();
    std::string line = source.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Digits alone are accepted, with no sign or blanks. The limit of five characters keeps the value
// at 99999 or less, so the sum cannot overflow; it also refuses "000042" while "00042" is 42.
std::optional<unsigned> ParseNumber(std::string_view s, unsigned low, unsigned high) {
  if (s.empty() || s.size() > 5) return std::nullopt;
  unsigned value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

// A directive line: ".name arguments".
struct Directive {
  // Both views point into the source line, which must outlive them.
  std::string_view name;
  std::string_view args;
};

Directive SplitDirective(std::string_view line) {
  // Callers have already seen the full stop, so the line is not empty. A lone "." gives an empty
  // name, which ends up as an unknown directive.
  line.remove_prefix(1);
  size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  return {line.substr(0, end), Trim(line.substr(end))};
}

struct TopicDeclaration {
  uint16_t number = 0;
  bool hasName = false;
  std::string name;
};

// ".topic N [name]"; the name may hold escapes.
[[nodiscard]] bool ParseTopicArgs(std::string_view args, TopicDeclaration* topic, std::string* error) {
  size_t end = 0;
  while (end < args.size() && !IsBlank(args[end])) ++end;
  auto number = ParseNumber(args.substr(0, end), 1, 0xFFFF);
  if (!number) {
    *error = ".topic needs a topic number from 1 to 65535";
    return false;
  }
  topic->number = static_cast<uint16_t>(*number);
  std::string_view name = Trim(args.substr(end));
  topic->hasName = !name.empty();
  // No step in the loop header: ReadEscape moves i past a whole escape, and a plain character
  // moves it by one.
  for (size_t i = 0; i < name.size();) {
    char c = name[i];
    uint8_t raw = static_cast<uint8_t>(c);
    if (c == '\\') {
      if (!ReadEscape(name, &i, &c)) {
        *error = "incomplete escape in the topic name";
        return false;
      }
    } else if (raw < 0x20 || raw >= 0x7F) {
      *error = "character " + std::to_string(raw) + " in the topic name: write it as \\xHH";
      return false;
    } else {
      ++i;
    }
    topic->name += c;
  }
  // Measured after the escapes are read, so "\x41" counts as one byte.
  if (topic->name.size() > kMaxNameLength) {
    *error = "topic name longer than 127 characters";
    return false;
  }
  return true;
}

// One topic's text: line ends are held back so that a page break can take
// the place of the line end before it, and blank source lines next to a
// topic or page boundary are dropped. The text is followed as the help
// window reads it, so that an end code (written as an escape, or in a topic
// name shown by a reference) that would cut the topic short is found; the
// two target bytes after a reference code are skipped, as the reader does.
class TopicText {
 public:
  // False when the text now holds an end code before its end.
  bool Line(const std::string& bytes, bool lineEnd) {
    // Compared with the count after appending, so that a line is blamed for its own end codes and
    // not for those of earlier lines.
    size_t ends = cutShort_;
    // The line end owed by the previous line comes first, then one for each blank line between:
    // "a", a blank line and "b" give a, two line ends, b.
    if (pendingLineEnd_) Append(char(helpfile::kHelpLineEnd));
    for (; blankLines_ > 0; --blankLines_) Append(char(helpfile::kHelpLineEnd));
    for (char c : bytes) Append(c);
    pendingLineEnd_ = lineEnd;
    started_ = true;
    return cutShort_ == ends;
  }
  void BlankLine() {
    // Blank lines before the first text of a topic or page are not counted; later ones wait until
    // more text follows.
    if (started_) ++blankLines_;
  }
  void PageBreak() {
    Append(char(helpfile::kHelpPageBreak));
    // Forgets the held line end and blank lines, since the break replaces them: "a", a blank line,
    // .page and "b" give a, page break, b. Clearing started_ also drops blank lines after the
    // break.
    pendingLineEnd_ = false;
    blankLines_ = 0;
    started_ = false;
    ++pages_;
  }
  size_t Pages() const { return pages_; }
  std::string Finish() {
    // Blank lines still waiting at this point are left out, so a topic ends with at most the line
    // end of its last line.
    if (pendingLineEnd_) Append(char(helpfile::kHelpLineEnd));
    return std::move(text_);
  }

 private:
  void Append(char c) {
    text_ += c;
    // Must come before the other tests: a target byte may have the value of the end code or of the
    // reference code, and neither meaning applies there.
    if (targetBytes_ > 0) {
      --targetBytes_;
    } else if (c == char(helpfile::kHelpXref)) {
      targetBytes_ = 2;
    } else if (c == char(helpfile::kHelpEnd)) {
      ++cutShort_;
    }
  }

  std::string text_;
  bool pendingLineEnd_ = false;
  size_t blankLines_ = 0;
  bool started_ = false;
  // Text without a page break is already one page.
  size_t pages_ = 1;
  size_t targetBytes_ = 0;
  size_t cutShort_ = 0;
};

// Holds the state of one run. A position in the source is in one of three states: inside a topic
// (topic_ set), below a refused .topic line (skipping_ set), or before the first .topic (neither).
class SourceCompiler {
 public:
  explicit SourceCompiler(Diagnostics* diagnostics)
      : diagnostics_(diagnostics), markup_(names_, diagnostics) {}

  HelpDocument Run(const std::vector<std::string>& lines);

 private:
  void Error(int line, std::string message) {
    diagnostics_->push_back({line, false, std::move(message)});
  }
  void Warning(int line, std::string message) {
    diagnostics_->push_back({line, true, std::move(message)});
  }
  void Declare(const std::vector<std::string>& lines);
  void DoDirective(int line, const Directive& directive);
  void Verbatim(int line, std::string_view content);
  void FlushParagraph();
  void StartTopic(int line);
  void FinishTopic();
  bool InTopic(int line);

  Diagnostics* diagnostics_;
  // Declared before markup_, which keeps a reference to it and so sees the names that Declare adds
  // later.
  TopicNames names_;
  MarkupParser markup_;
  std::map<int, TopicDeclaration> declarations_;  // by line, the sound ones
  HelpDocument document_;
  size_t wrap_ = kDefaultWrap;

  std::optional<CompiledTopic> topic_;
  TopicText text_;
  bool skipping_ = false;        // text of a topic whose .topic line was bad
  // Limits the complaint about stray text to one; StartTopic clears it.
  bool reportedOutside_ = false;
  // Untrimmed lines with their numbers; the indents are still needed at the flush.
  std::vector<std::pair<int, std::string>> paragraph_;
};

void SourceCompiler::Declare(const std::vector<std::string>& lines) {
  std::map<uint16_t, int> seen;
  for (size_t i = 0; i < lines.size(); ++i) {
    int line = static_cast<int>(i + 1);
    if (lines[i].empty() || lines[i][0] != '.') continue;
    Directive directive = SplitDirective(lines[i]);
    if (directive.name != "topic") continue;
    TopicDeclaration topic;
    std::string error;
    if (!ParseTopicArgs(directive.args, &topic, &error)) {
      Error(line, error);
      continue;
    }
    // The first definition of a number wins. A later one gets no entry in declarations_, so the
    // second pass skips its text without another error.
    auto [it, fresh] = seen.emplace(topic.number, line);
    if (!fresh) {
      Error(line, "topic " + std::to_string(topic.number) + " is already defined on line " +
                      std::to_string(it->second));
      continue;
    }
    names_.Declare(topic.number, topic.name, topic.hasName);
    declarations_[line] = topic;
  }
}

HelpDocument SourceCompiler::Run(const std::vector<std::string>& lines) {
  // Has to finish before the second pass, which looks up topics by name and by the line of their
  // declaration.
  Declare(lines);
  for (size_t i = 0; i < lines.size(); ++i) {
    int line = static_cast<int>(i + 1);
    const std::string& text = lines[i];
    // A comment line does not flush, so a paragraph continues across it.
    if (!text.empty() && text[0] == ';') continue;
    if (!text.empty() && text[0] == '.') {
      // Flushed before the directive acts, so the paragraph still belongs to the old topic or page
      // and is filled to the old .wrap width.
      FlushParagraph();
      DoDirective(line, SplitDirective(text));
    } else if (!text.empty() && text[0] == '|') {
      FlushParagraph();
      if (InTopic(line)) Verbatim(line, std::string_view(text).substr(1));
    } else if (Trim(text).empty()) {
      FlushParagraph();
      if (topic_) text_.BlankLine();
    } else if (InTopic(line)) {
      paragraph_.emplace_back(line, text);
    }
  }
  FlushParagraph();
  FinishTopic();
  // Numbers are unique by now, so stability does not matter. The help writer takes the last
  // topic's number as the highest.
  std::sort(document_.topics.begin(), document_.topics.end(),
            [](const CompiledTopic& a, const CompiledTopic& b) { return a.number < b.number; });
  // Puts the errors of the two passes into one sequence by line; those on the same line keep the
  // order in which they were found.
  std::stable_sort(diagnostics_->begin(), diagnostics_->end(),
                   [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
  return std::move(document_);
}

bool SourceCompiler::InTopic(int line) {
  if (topic_) return true;
  // Below a refused .topic line the text is passed over silently, because that line already has
  // its error.
  if (!skipping_ && !reportedOutside_) {
    Error(line, "text before the first .topic");
    reportedOutside_ = true;
  }
  return false;
}

void SourceCompiler::DoDirective(int line, const Directive& d) {
  if (d.name == "topic") {
    // The old topic must be closed first: StartTopic overwrites topic_ and text_.
    FinishTopic();
    StartTopic(line);
  } else if (d.name == "page") {
    if (!d.args.empty()) Error(line, ".page takes no arguments");
    if (InTopic(line)) text_.PageBreak();
  } else if (d.name == "index") {
    uint16_t number = 0;
    std::string error;
    if (names_.Resolve(d.args, &number, &error)) {
      // Entries keep the order of the source, repeats included.
      document_.index.push_back(number);
    } else {
      Error(line, ".index: " + error);
    }
  } else if (d.name == "kind") {
    // Covers topics already finished, one still open, and one being skipped, which leaves no other
    // trace.
    if (!document_.topics.empty() || topic_ || skipping_) {
      Error(line, ".kind must come before the first .topic");
    } else if (d.args == "plain" || d.args == "scrolling") {
      document_.scrolling = d.args == "scrolling";
    } else {
      Error(line, ".kind must be plain or scrolling");
    }
  } else if (d.name == "wrap") {
    auto value = ParseNumber(d.args, 1, 255);
    if (value) {
      // Stays in force for later topics too, until the next .wrap.
      wrap_ = *value;
    } else {
      Error(line, ".wrap needs a width from 1 to 255");
    }
  } else if (d.name == "width") {
    auto value = ParseNumber(d.args, 0, 255);
    if (value) {
      document_.preferredWidth = static_cast<uint8_t>(*value);
    } else {
      Error(line, ".width needs a window width from 0 to 255");
    }
  } else {
    Error(line, "unknown directive ." + std::string(d.name) + " (write \\. for a text line that starts with a full stop)");
  }
}

void SourceCompiler::StartTopic(int line) {
  auto it = declarations_.find(line);
  // A .topic line without a declaration was refused by Declare, which has reported why.
  skipping_ = it == declarations_.end();
  reportedOutside_ = false;
  if (skipping_) return;
  topic_ = CompiledTopic{it->second.number, it->second.hasName, it->second.name, "", line};
  text_ = TopicText{};
}

void SourceCompiler::Verbatim(int line, std::string_view content) {
  // An odd run of backslashes at the end means the last one joins this line to the next; an even
  // run is escaped backslashes. After "ab\" no line end follows, while "ab\\" shows one backslash
  // and ends its line.
  size_t backslashes = 0;
  while (backslashes < content.size() && content[content.size() - 1 - backslashes] == '\\') {
    ++backslashes;
  }
  bool lineEnd = backslashes % 2 == 0;
  // Removed before parsing, where it would be an escape cut off.
  if (!lineEnd) content.remove_suffix(1);
  SourceText source;
  source.Join(content, line);
  TextItems items;
  markup_.Parse(source, false, &items);
  std::string bytes;
  for (const TextItem& item : items) bytes += item.byte;
  if (!text_.Line(bytes, lineEnd)) Error(line, kCutShort);
}

void SourceCompiler::FlushParagraph() {
  if (paragraph_.empty()) return;
  size_t firstIndent = Indent(paragraph_.front().second);
  // The second source line sets the indent of all following output lines, which allows hanging
  // indents: source indents of 0, 4 and 9 give 0 for the first line and 4 for the rest.
  size_t nextIndent = paragraph_.size() > 1 ? Indent(paragraph_[1].second) : firstIndent;
  SourceText source;
  for (const auto& [line, text] : paragraph_) source.Join(Trim(text), line);
  paragraph_.clear();
  TextItems items;
  markup_.Parse(source, true, &items);
  bool whole = true;
  for (const std::string& bytes : Reflow(items, firstIndent, nextIndent, wrap_)) {
    // The call stands before && so that every line is appended even after one has failed.
    whole = text_.Line(bytes, true) && whole;
  }
  // One error for the paragraph, however many of its filled lines are affected.
  if (!whole) Error(source.lineStarts.front().second, kCutShort);
}

void SourceCompiler::FinishTopic() {
  if (!topic_) return;
  // Also resets the parser, so open emphasis and the reference count do not pass into the next
  // topic.
  size_t references = markup_.EndTopic();
  std::string label = "topic " + std::to_string(topic_->number);
  if (references > helpfile::kHelpMaxSelectable) {
    Warning(topic_->line, label + " has " + std::to_string(references) +
                              " cross-references: only the first 50 can be selected");
  }
  if (!document_.scrolling && text_.Pages() > helpfile::kHelpMaxPages) {
    Warning(topic_->line, label + " has " + std::to_string(text_.Pages()) +
                              " pages: plain help shows only the first 20");
  }
  topic_->text = text_.Finish();
  document_.topics.push_back(std::move(*topic_));
  // Moving the value out leaves the optional engaged; without the reset, text below a refused
  // .topic line would still count as inside a topic.
  topic_.reset();
}

}  // namespace

HelpDocument ParseHelpSource(const std::string& source, Diagnostics* diagnostics) {
  SourceCompiler compiler(diagnostics);
  return compiler.Run(SplitLines(source));
}

}  // namespace helpc
