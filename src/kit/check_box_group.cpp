/*
 * Shows a column of check boxes, one row per label, each tied to a bool of the program. item_ is
 * the box that the arrows move, Space toggles and the cursor stands on; a click sets it and
 * toggles in one step. Toggle writes straight into the program's bool and Paint reads it back from
 * there, so no separate copy has to be kept in step.
 */
#include <algorithm>

#include "kit/commands.h"
#include "kit/dialog_controls.h"
#include "kit/window.h"

namespace kit {
namespace {

constexpr int kBoxOffset = 1;    // " [X] label": the box starts one cell in
constexpr int kLabelOffset = 5;  // and the label after it and a blank

}  // namespace

CheckBoxGroup::CheckBoxGroup(Prompt prompt, int row, int col, int width,
                             std::vector<std::string> labels, std::vector<bool*> bound,
                             int helpIndex)
    : prompt_(prompt), row_(row), col_(col), width_(width), bound_(std::move(bound)) {
  for (const std::string& l : labels) labels_.push_back(ParseHotLabel(l));
  // Makes both lists equally long, so one index serves both: surplus pointers are dropped, and a
  // label without one gets null, which shows as an empty box.
  bound_.resize(labels_.size(), nullptr);
  hotLetter_ = prompt_.HotLetter();
  helpIndex_ = helpIndex;
}

// Answers the index of the box under a cell, or -1. The whole width of the row counts, not just
// the brackets.
int CheckBoxGroup::BoxAt(int col, int row) const {
  const int item = row - row_;
  const bool in = col >= col_ && col < col_ + width_ && item >= 0 &&
                  item < static_cast<int>(labels_.size());
  return in ? item : -1;
}

bool CheckBoxGroup::Hit(int col, int row) const { return prompt_.Hit(col, row) || BoxAt(col, row) >= 0; }

void CheckBoxGroup::Paint(Window& w, bool focused) const {
  const bool usable = CanFocus();
  prompt_.Paint(w, focused, usable);
  for (int i = 0; i < static_cast<int>(labels_.size()); ++i) {
    // A group that cannot take the focus looks the same on every row; otherwise only the current
    // row of a focused group stands out.
    const Role role = !usable                  ? Role::kProGroup
                      : focused && i == item_ ? Role::kSelGroup
                                              : Role::kGroup;
    const uint8_t attr = w.Attr(role);
    const int row = row_ + i;
    // Blanks the full width first, so the row's colour also fills the cells that box and label
    // leave free.
    w.WriteAt(col_, row, std::string(static_cast<size_t>(width_), ' '), attr);
    w.WriteAt(col_ + kBoxOffset, row, bound_[i] != nullptr && *bound_[i] ? "[X]" : "[ ]", attr);
    WriteHotLabel(w, col_ + kLabelOffset, row, labels_[i], attr,
                  usable ? w.Attr(Role::kGroupHot) : attr, width_ - kLabelOffset);
  }
}

void CheckBoxGroup::Toggle(int item) {
  // A box without a bool ignores the toggle.
  if (bool* b = bound_[item]) *b = !*b;
}

ControlResult CheckBoxGroup::HandleEvent(const Event& e, Dialog&) {
  const int last = static_cast<int>(labels_.size()) - 1;
  if (e.type == EventType::kMouseDown) {
    if (const int item = BoxAt(e.col, e.row); item >= 0) {
      item_ = item;
      Toggle(item);
    }
    // A click on the prompt is also used up, but changes no box.
    return {true, 0};
  }
  // Without labels there is no box for item_ to point at, so keys are left alone.
  if (e.type != EventType::kKey || last < 0) return {};
  switch (e.key) {
    case Key::kChar:
      if (e.ch != ' ') return {};
      Toggle(item_);
      return {true, 0};
    case Key::kUp:
      // At either end the arrow leaves the group: the dialog gets a command to change fields, and
      // item_ stays where it is.
      if (item_ == 0) return {true, kCmdPrevField};
      --item_;
      return {true, 0};
    case Key::kDown:
      if (item_ == last) return {true, kCmdNextField};
      ++item_;
      return {true, 0};
    default:
      return {};
  }
}

std::optional<Point> CheckBoxGroup::CursorAt() const {
  // One cell past the opening bracket, where the X stands: col_ + 2.
  return Point{.col = col_ + kBoxOffset + 1, .row = row_ + item_};
}

bool CheckBoxGroup::HasHotLetter(uint8_t upper) const {
  return Control::HasHotLetter(upper) ||
         std::any_of(labels_.begin(), labels_.end(),
                     [upper](const HotLabel& l) { return l.hot != 0 && l.hot == upper; });
}

}  // namespace kit
