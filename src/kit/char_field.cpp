// The one-character cell the character and yes/no fields share, and the
// character field.
#include "kit/dialog_controls.h"
#include "kit/window.h"

namespace kit {

CharCell::CharCell(Prompt prompt, int row, int col, CharFilter filter, int helpIndex)
    : prompt_(prompt), row_(row), col_(col), filter_(filter) {
  hotLetter_ = prompt_.HotLetter();
  helpIndex_ = helpIndex;
}

bool CharCell::Hit(int col, int row) const {
  // A click on the prompt counts as one on the cell.
  return prompt_.Hit(col, row) || InCells(col, row, col_, row_, 1);
}

void CharCell::Paint(Window& w, bool focused) const {
  prompt_.Paint(w, focused, CanFocus());
  w.PutCell(col_, row_, {shown_, w.Attr(FieldRole(focused, CanFocus()))});
}

// Edits change only shown_. Keys not used here are answered as unhandled, which leaves them to the
// dialog.
ControlResult CharCell::HandleEvent(const Event& e, Dialog&) {
  if (e.type == EventType::kMouseDown) return {true, 0};
  if (e.type != EventType::kKey) return {};
  switch (e.key) {
    case Key::kChar:
      // The filter may replace the character or refuse it with 0; a refused one leaves the cell as
      // it was but still counts as handled.
      if (const uint8_t c = filter_(e.ch); c != 0) shown_ = c;
      return {true, 0};
    case Key::kBackspace:
    case Key::kDelete:
      shown_ = ' ';
      return {true, 0};
    case Key::kCtrl:
      if (e.ch != 'Y') return {};
      shown_ = ' ';
      return {true, 0};
    default:
      return {};
  }
}

std::optional<Point> CharCell::CursorAt() const {
  return Point{.col = col_, .row = row_};
}

// The field keeps the pointer, so the program's byte must outlive it.
CharField::CharField(Prompt prompt, int row, int col, bool upper, uint8_t* bound, int helpIndex)
    : CharCell(std::move(prompt), row, col, upper ? UpperChar : AnyChar, helpIndex), bound_(bound) {
  Reload();
}

// The one place where the edit reaches the program's byte; any character is accepted, so leaving
// never fails.
std::optional<FieldError> CharField::OnLeave() {
  *bound_ = shown_;
  return std::nullopt;
}

// Overwrites an edit that has not been stored yet.
void CharField::Reload() { shown_ = *bound_; }

}  // namespace kit
