/*
 * Writes a fixed text in one role, centred on its row when col_ is zero or negative, otherwise
 * starting at col_.
 */
#include "kit/dialog_controls.h"
#include "kit/window.h"

namespace kit {

StaticText::StaticText(int row, int col, std::string text, Role role)
    : row_(row), col_(col), text_(std::move(text)), role_(role) {}

void StaticText::Paint(Window& w, bool) const {
  if (col_ <= 0) {
    w.WriteCentred(row_, text_, w.Attr(role_));
  } else {
    w.WriteAt(col_, row_, text_, w.Attr(role_));
  }
}

}  // namespace kit
