/*
 * Turns marked-up source into text items: codes, characters and blanks. Parse looks at the next
 * character and picks a handler, and each handler moves the shared index past what it read, even
 * after an error, so the loop ends and one run can report several mistakes. Open emphasis groups
 * and the reference count carry over from one Parse call to the next, until EndTopic reports what
 * is unclosed and resets both.
 */
#include "helpc/help_markup.h"

#include "helpfile/help_file.h"

namespace helpc {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsCodeByte(uint8_t b) {
  return b <= helpfile::kHelpXrefColor || b == helpfile::kHelpPageBreak ||
         b == helpfile::kHelpLineEnd;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

// Expects `*i` at the backslash. On success it moves past the escape, four characters for "\x41",
// which gives 'A'; on failure `*i` and `*byte` stay as they were. After the backslash any
// character but a small x stands for itself.
bool ReadEscape(std::string_view text, size_t* i, char* byte) {
  size_t at = *i + 1;
  if (at >= text.size()) return false;
  if (text[at] != 'x') {
    *byte = text[at];
    *i = at + 1;
    return true;
  }
  if (at + 2 >= text.size()) return false;
  int high = HexDigit(text[at + 1]);
  int low = HexDigit(text[at + 2]);
  if (high < 0 || low < 0) return false;
  *byte = static_cast<char>(high << 4 | low);
  *i = at + 3;
  return true;
}

void MarkupParser::Error(int line, std::string message) {
  diagnostics_->push_back({line, false, std::move(message)});
}

void MarkupParser::Parse(const SourceText& source, bool paragraph, TextItems* items) {
  const std::string& text = source.text;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '{') {
      OpenEmphasis(source, &i, items);
    } else if (text[i] == '}') {
      // A single '[' is ordinary text; only the doubled one starts a reference.
      CloseEmphasis(source, &i, items);
    } else if (text.compare(i, 2, "[[") == 0) {
      Reference(source, &i, items);
    } else {
      Character(source, &i, paragraph, items);
    }
  }
}

void MarkupParser::Character(const SourceText& source, size_t* i, bool paragraph,
                             TextItems* items) {
  const std::string& text = source.text;
  // Taken before the index moves, so that an error names the line where the character stands.
  int line = source.LineAt(*i);
  uint8_t c = static_cast<uint8_t>(text[*i]);
  if (c == '\\') {
    char byte = 0;
    if (!ReadEscape(text, i, &byte)) {
      Error(line, "incomplete escape: write \\ followed by a character, or \\x and two hex digits");
      *i = text.size();
      return;
    }
    // An escaped code byte acts as a code but bypasses the group stack, which lets source express
    // unpaired emphasis codes. An escaped blank becomes kChar even in a paragraph, unlike a typed
    // one.
    bool code = IsCodeByte(static_cast<uint8_t>(byte));
    items->push_back({code ? TextItem::kCode : TextItem::kChar, byte});
    return;
  }
  ++*i;
  if (c == ' ' || (c == '\t' && paragraph)) {
    // In a paragraph a typed blank or tab becomes kBlank, apart from fixed characters; in a
    // verbatim line a blank is a character like the others.
    items->push_back({paragraph ? TextItem::kBlank : TextItem::kChar, ' '});
  } else if (c == '\t') {
    Error(line, "tab in a verbatim line: use blanks");
  } else if (c == helpfile::kHelpEnd) {
    Error(line, "NUL character: it is the end code, which cannot stand in a topic's text");
  } else if (c < 0x20 || c == 0x7F) {
    Error(line, "control character " + std::to_string(c) + ": write it as \\xHH");
  } else if (c >= 0x80) {
    Error(line, "character above 127: write it as \\xHH (code page 437)");
    // One message for a character typed in UTF-8, not one per byte.
    while (*i < text.size() && (static_cast<uint8_t>(text[*i]) & 0xC0) == 0x80) ++*i;
  } else {
    items->push_back({TextItem::kChar, static_cast<char>(c)});
  }
}

void MarkupParser::OpenEmphasis(const SourceText& source, size_t* i, TextItems* items) {
  const std::string& text = source.text;
  int line = source.LineAt(*i);
  char code = *i + 1 < text.size() ? text[*i + 1] : '\0';
  if (code < '1' || code > '3') {
    Error(line, "'{' must be followed by 1, 2 or 3 (write \\{ for the character itself)");
    ++*i;
    return;
  }
  *i += 2;
  // One blank only separates the digit from the text: "{1 a}" and "{1a}" give the same items,
  // while "{1  a}" keeps one blank.
  if (*i < text.size() && text[*i] == ' ') ++*i;
  code = static_cast<char>(code - '0');
  if (open_.size() == helpfile::kHelpMaxEmphasisDepth) {
    Error(line, "emphasis nested more than 4 deep");
  } else if (!open_.empty() && open_.back().code == code) {
    // Opening and closing use the same byte, so a second 1 directly inside a 1 group would read as
    // its end.
    Error(line, "{" + std::to_string(code) + " directly inside {" + std::to_string(code) +
                    ": the inner one would switch the outer one off");
  }
  // Pushed even after an error above, so that the matching '}' finds its group and does not raise
  // a second error.
  open_.push_back({code, line});
  items->push_back({TextItem::kCode, code});
}

void MarkupParser::CloseEmphasis(const SourceText& source, size_t* i, TextItems* items) {
  ++*i;
  if (open_.empty()) {
    Error(source.LineAt(*i - 1), "'}' closes no emphasis (write \\} for the character itself)");
    return;
  }
  // The closing code repeats the opening one, taken from the innermost group.
  items->push_back({TextItem::kCode, open_.back().code});
  open_.pop_back();
}

void MarkupParser::Reference(const SourceText& source, size_t* i, TextItems* items) {
  const std::string& text = source.text;
  int line = source.LineAt(*i);
  size_t start = *i + 2;
  size_t separator = std::string::npos;
  size_t end = start;
  // An escape counts as two characters, so "\]" does not help to close the reference and "\|" does
  // not separate. Only the first plain '|' splits target from text.
  while (end < text.size() && text.compare(end, 2, "]]") != 0) {
    if (text[end] == '|' && separator == std::string::npos) separator = end;
    end += text[end] == '\\' ? 2 : 1;
  }
  if (end >= text.size()) {
    Error(line, "cross-reference not closed with ]]");
    *i = text.size();
    return;
  }
  *i = end + 2;
  size_t targetEnd = separator == std::string::npos ? end : separator;
  uint16_t topic = 0;
  std::string error;
  // The index already stands after "]]", so an unknown topic costs one error and parsing goes on
  // behind the reference. Blanks around the target are ignored.
  if (!names_.Resolve(Trim(std::string_view(text).substr(start, targetEnd - start)), &topic,
                      &error)) {
    Error(line, error);
    return;
  }
  // Collected apart from `items`, so a reference that fails partway leaves nothing behind in the
  // topic.
  TextItems visible;
  if (separator == std::string::npos) {
    // The name goes in character by character without being parsed, so a brace or backslash in it
    // has no markup meaning.
    for (char c : names_.NameOf(topic)) visible.push_back({TextItem::kChar, c});
  } else {
    SourceText part;
    part.Join(std::string_view(text).substr(separator + 1, end - separator - 1), line);
    for (size_t j = 0; j < part.text.size();) {
      char c = part.text[j];
      if (c == '{' || c == '}' || part.text.compare(j, 2, "[[") == 0) {
        Error(line, "emphasis and cross-references cannot stand inside a cross-reference");
        return;
      }
      // Parsed as verbatim, so blanks in the visible text stay kChar and a tab is an error.
      Character(part, &j, false, &visible);
    }
  }
  if (visible.empty()) {
    Error(line, separator == std::string::npos
                    ? "topic " + std::to_string(topic) + " has no name: write [[" +
                          std::to_string(topic) + "|text]]"
                    : "cross-reference without visible text");
    return;
  }
  // Topic 300 is 0x012C and goes out as 2C 01, low byte first, between the marker and the colour
  // code.
  for (char b : {char(helpfile::kHelpXref), char(topic & 0xFF), char(topic >> 8),
                 char(helpfile::kHelpXrefColor)}) {
    items->push_back({TextItem::kCode, b});
  }
  items->insert(items->end(), visible.begin(), visible.end());
  items->push_back({TextItem::kCode, char(helpfile::kHelpXrefColor)});
  ++references_;
}

// Answers how many complete references were made since the last call. Clearing the open groups
// reports each of them once and keeps them from reaching into the next topic.
size_t MarkupParser::EndTopic() {
  for (const OpenGroup& group : open_) {
    Error(group.line, "{" + std::to_string(group.code) + " is not closed by the end of the topic");
  }
  open_.clear();
  size_t made = references_;
  references_ = 0;
  return made;
}

}  // namespace helpc
