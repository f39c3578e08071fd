#include "kit/controls.h"

namespace kit {

YesNoField::YesNoField(Prompt prompt, int row, int col, bool* bound, int helpIndex)
    : CharCell(std::move(prompt), row, col, UpperChar, helpIndex), bound_(bound) {
  Reload();
}

bool YesNoField::OnLeave(int*, std::string*) {
  *bound_ = shown_ == 'Y';
  return true;
}

void YesNoField::Reload() { shown_ = *bound_ ? 'Y' : 'N'; }

}  // namespace kit
