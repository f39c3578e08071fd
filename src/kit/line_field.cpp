/*
 * Joins a prompt and a line editor into one dialog control that paints both and passes keys and
 * clicks to the editor.
 */
#include "kit/dialog_controls.h"
#include "kit/window.h"

namespace kit {

LineField::LineField(Prompt prompt, int row, int col, int width, int maxLength, CharFilter filter,
                     int helpIndex)
    : editor_(width, maxLength, filter), prompt_(prompt), row_(row), col_(col), width_(width) {
  hotLetter_ = prompt_.HotLetter();
  helpIndex_ = helpIndex;
}

bool LineField::Hit(int col, int row) const {
  return prompt_.Hit(col, row) || InCells(col, row, col_, row_, width_);
}

void LineField::Paint(Window& w, bool focused) const {
  prompt_.Paint(w, focused, CanFocus());
  editor_.Paint(w, col_, row_, w.Attr(FieldRole(focused, CanFocus())));
}

ControlResult LineField::HandleEvent(const Event& e, Dialog&) {
  if (e.type == EventType::kMouseDown) {
    // A click on the prompt is taken too, but leaves the cursor where it is.
    if (InCells(e.col, e.row, col_, row_, width_)) editor_.PlaceAt(e.col - col_);
    return {true, 0};
  }
  return {editor_.Handle(e), 0};
}

void LineField::OnEnter() {
  // Loading the editor clears its replace-all flag, so StartEdit has to come after the reload.
  Reload();
  editor_.StartEdit();
}

std::optional<Point> LineField::CursorAt() const {
  return Point{.col = col_ + editor_.CursorOffset(), .row = row_};
}

}  // namespace kit
