/*
 * Draws and hit-tests a control's prompt, with row 0 meaning none, and picks the matching field
 * role.
 */
#include "kit/prompt.h"

#include "kit/window.h"

namespace kit {

PromptLabel::PromptLabel(const Prompt& p) : label_(ParseHotLabel(p.text)), row_(p.row), col_(p.col) {}

bool PromptLabel::Hit(int col, int row) const {
  return row_ > 0 && row == row_ && col >= col_ &&
         col < col_ + static_cast<int>(label_.text.size());
}

void PromptLabel::Paint(Window& w, bool focused, bool canFocus) const {
  if (row_ <= 0) return;
  // canFocus is tested first, so a control that cannot take the focus looks protected whatever
  // focused says, and its hot letter loses its highlight.
  const Role role = !canFocus ? Role::kProPrompt : focused ? Role::kSelPrompt : Role::kPrompt;
  const uint8_t attr = w.Attr(role);
  WriteHotLabel(w, col_, row_, label_, attr, canFocus ? w.Attr(Role::kHighPrompt) : attr);
}

Role FieldRole(bool focused, bool canFocus) {
  return !canFocus ? Role::kProField : focused ? Role::kSelField : Role::kField;
}

}  // namespace kit
