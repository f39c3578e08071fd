/*
 * Edits text that is copied to the bound string on leaving or SetText, and from it by Reload.
 * Without a bound string the editor alone holds the text.
 */
#include <algorithm>

#include "kit/dialog_controls.h"

namespace kit {

StringField::StringField(Prompt prompt, int row, int col, int width, int maxLength, char picture,
                         std::string* bound, int helpIndex)
    : LineField(std::move(prompt), row, col, width, maxLength,
                picture == '!' ? UpperChar : AnyChar, helpIndex),
      bound_(bound) {
  Reload();
}

std::optional<FieldError> StringField::OnLeave() {
  if (bound_ != nullptr) *bound_ = editor_.Text();
  return std::nullopt;
}

void StringField::Reload() {
  if (bound_ != nullptr) editor_.Load(*bound_);
}

bool StringField::IsEmpty() const {
  const std::string& t = editor_.Text();
  // True for a text without characters as well, so blanks and nothing both count as empty.
  return std::all_of(t.begin(), t.end(), [](char c) { return c == ' '; });
}

void StringField::SetText(const std::string& t) {
  editor_.Load(t);
  if (bound_ != nullptr) *bound_ = editor_.Text();
}

}  // namespace kit
