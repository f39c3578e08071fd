// The prompt beside a field and the roles fields are drawn in: one look for
// every control that has a prompt.
#pragma once
#include <cstdint>
#include <string>

#include "kit/colors.h"
#include "kit/hot_letter.h"

namespace kit {

class Window;

struct Prompt {
  std::string text;  // may hold '&'
  int row = 0, col = 0;  // row 0: no prompt
};

class PromptLabel {
 public:
  explicit PromptLabel(const Prompt& p);

  uint8_t HotLetter() const { return label_.hot; }
  bool Hit(int col, int row) const;
  // Selected prompt when its control has the focus, protected prompt when it
  // cannot take it; the hot letter in the highlighted-prompt role.
  void Paint(Window& w, bool focused, bool canFocus) const;

 private:
  HotLabel label_;
  int row_, col_;
};

// Field cells: selected field when focused, protected field when the control
// cannot take the focus.
Role FieldRole(bool focused, bool canFocus);

// True when (col, row) lies in the `width` cells from (atCol, atRow).
inline bool InCells(int col, int row, int atCol, int atRow, int width) {
  return row == atRow && col >= atCol && col < atCol + width;
}

}  // namespace kit
