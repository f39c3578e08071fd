/*
 * Shows the bound bool as Y or N; leaving stores true for 'Y' and false otherwise. bound must not
 * be null.
 */
#include "kit/dialog_controls.h"

namespace kit {

YesNoField::YesNoField(Prompt prompt, int row, int col, bool* bound, int helpIndex)
    : CharCell(std::move(prompt), row, col, UpperChar, helpIndex), bound_(bound) {
  Reload();
}

std::optional<FieldError> YesNoField::OnLeave() {
  *bound_ = shown_ == 'Y';
  return std::nullopt;
}

void YesNoField::Reload() { shown_ = *bound_ ? 'Y' : 'N'; }

}  // namespace kit
