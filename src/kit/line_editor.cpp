/*
 * Holds a text, a cursor and the index of the first visible character, all 0-based. Handle turns
 * keys into changes of these and passes characters to Type, which asks the filter first. Each
 * change that moves the cursor ends by scrolling just far enough to show it; Paint and
 * CursorOffset then read the result.
 */
#include "kit/line_editor.h"

#include <algorithm>

#include "dos/path.h"
#include "kit/window.h"

namespace kit {

uint8_t AnyChar(uint8_t typed) { return typed; }
uint8_t UpperChar(uint8_t typed) { return dos::UpCase(typed); }
uint8_t DigitChar(uint8_t typed) { return typed >= '0' && typed <= '9' ? typed : 0; }

LineEditor::LineEditor(int width, int maxLength, CharFilter filter)
    : width_(std::max(1, width)), maxLength_(std::max(1, maxLength)), filter_(filter) {}

void LineEditor::Load(const std::string& text) {
  text_ = text;
  cursor_ = scroll_ = 0;
  replaceAll_ = false;
}

void LineEditor::StartEdit() {
  cursor_ = scroll_ = 0;
  replaceAll_ = true;
}

bool LineEditor::Handle(const Event& e) {
  if (e.type != EventType::kKey) return false;
  const int len = static_cast<int>(text_.size());
  if (e.key == Key::kChar) {
    Type(e.ch);
    return true;  // a refused character is still the field's
  }
  switch (e.key) {
    case Key::kHome: cursor_ = 0; break;
    case Key::kEnd: cursor_ = len; break;
    case Key::kLeft: cursor_ = std::max(0, cursor_ - 1); break;
    case Key::kRight: cursor_ = std::min(len, cursor_ + 1); break;
    case Key::kInsert: insert_ = !insert_; break;
    case Key::kBackspace:
      if (cursor_ > 0) text_.erase(static_cast<size_t>(--cursor_), 1);
      break;
    case Key::kDelete:
      if (cursor_ < len) text_.erase(static_cast<size_t>(cursor_), 1);
      break;
    case Key::kCtrl:
      if (e.ch != 'Y') return false;
      text_.clear();
      cursor_ = 0;
      break;
    default:
      return false;
  }
  // Any editing key means the text is to be kept, so the next character no longer replaces it.
  // Keys without a use return before this and leave the flag alone.
  replaceAll_ = false;
  KeepCursorVisible();
  return true;
}

void LineEditor::Type(uint8_t typed) {
  const uint8_t c = filter_(typed);
  if (c == 0) return;
  if (replaceAll_) {
    text_.clear();
    cursor_ = 0;
    replaceAll_ = false;
  }
  const int len = static_cast<int>(text_.size());
  const bool overwrite = !insert_ && cursor_ < len;
  // Overwriting keeps the length, so it goes on in a full text. At the end of the text overwrite
  // mode has to insert and meets the limit.
  if (!overwrite && len >= maxLength_) return;
  if (overwrite) {
    text_[static_cast<size_t>(cursor_)] = static_cast<char>(c);
  } else {
    text_.insert(text_.begin() + cursor_, static_cast<char>(c));
  }
  ++cursor_;
  KeepCursorVisible();
}

void LineEditor::PlaceAt(int offset) {
  replaceAll_ = false;
  cursor_ = std::clamp(scroll_ + offset, 0, static_cast<int>(text_.size()));
  KeepCursorVisible();
}

int LineEditor::ShownCursor() const {
  // With a maximum of 5, a cursor at 5 in a full text shows at 4, while a cursor at 3 after three
  // characters stays at 3.
  return std::min(cursor_, std::max(maxLength_, static_cast<int>(text_.size())) - 1);
}

void LineEditor::KeepCursorVisible() {
  const int c = ShownCursor();
  if (c < scroll_) scroll_ = c;
  // Width 10, scroll 0 and cursor 10 give scroll 1, with the cursor in the last column.
  if (c >= scroll_ + width_) scroll_ = c - width_ + 1;
}

void LineEditor::Paint(Window& w, int col, int row, uint8_t attr) const {
  std::string shown = text_.substr(std::min(text_.size(), static_cast<size_t>(scroll_)));
  shown.resize(static_cast<size_t>(width_), ' ');
  w.WriteAt(col, row, shown, attr);
}

int LineEditor::CursorOffset() const { return ShownCursor() - scroll_; }

}  // namespace kit
