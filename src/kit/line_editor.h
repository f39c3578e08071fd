// The one-line editor behind the string and number fields: a visible width
// that scrolls horizontally over a text of at most `maxLength` characters,
// insert and overwrite, and the editing keys. Character filters decide what
// may be typed; the one-character fields use them too.
#pragma once
#include <cstdint>
#include <string>

#include "kit/backend/event.h"

namespace kit {

class Window;

// A filter answers the character to store for a typed one, or 0 to refuse it.
using CharFilter = uint8_t (*)(uint8_t typed);
uint8_t AnyChar(uint8_t typed);
uint8_t UpperChar(uint8_t typed);  // the upper-case rule
uint8_t DigitChar(uint8_t typed);

class LineEditor {
 public:
  LineEditor(int width, int maxLength, CharFilter filter);

  // New text, cursor at its start. The maximum holds what is typed: a
  // longer text loaded stays whole, since a cut one would be another name
  // or number once stored.
  void Load(const std::string& text);
  // The field receives the cursor: cursor home, and the first character typed
  // replaces the whole text, so a prefilled field is overtyped at once.
  void StartEdit();
  const std::string& Text() const { return text_; }

  // Typing, Home, End, Left, Right, Backspace, Delete, Insert, Ctrl-Y (clear).
  // Answers false for keys it has no use for.
  bool Handle(const Event& e);
  // A click on visible column `offset` (0-based) puts the cursor there.
  void PlaceAt(int offset);

  // Draws the visible part at interior (col, row), padded to the width.
  void Paint(Window& w, int col, int row, uint8_t attr) const;
  int CursorOffset() const;  // visible column of the cursor, 0-based

 private:
  void Type(uint8_t typed);
  // The cursor may stand after the last character, except when the text is
  // full (or longer): then it stays on the last one, so a full field does
  // not scroll.
  int ShownCursor() const;
  void KeepCursorVisible();

  int width_, maxLength_;
  CharFilter filter_;
  std::string text_;
  int cursor_ = 0, scroll_ = 0;
  bool insert_ = true;
  bool replaceAll_ = false;
};

}  // namespace kit
