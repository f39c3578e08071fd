/*
 * Shows part of a list in a fixed area: top_ is the item in the first row, highlighted_ the
 * current one or -1 when the list is empty. Keys, wheel, clicks and drags become a target index
 * for MoveTo, which has SetHighlighted clamp and scroll, then reports a real change through
 * change_. Enter or a second click on an item answers kCmdSelect.
 */
#include <algorithm>

#include "kit/commands.h"
#include "kit/dialog_controls.h"
#include "kit/window.h"

namespace kit {

PickList::PickList(Prompt prompt, const Rect& area, int helpIndex)
    : prompt_(prompt), area_(area) {
  hotLetter_ = prompt_.HotLetter();
  helpIndex_ = helpIndex;
}

bool PickList::Hit(int col, int row) const {
  return prompt_.Hit(col, row) || area_.Contains(col, row);
}

void PickList::Paint(Window& w, bool focused) const {
  const bool usable = CanFocus();
  prompt_.Paint(w, focused, usable);
  const size_t width = static_cast<size_t>(std::max(0, area_.Width()));
  for (int r = 0; r < area_.Height(); ++r) {
    const int i = top_ + r;
    const bool has = i < static_cast<int>(items_.size());
    std::string text = has ? items_[static_cast<size_t>(i)].substr(0, width) : std::string();
    text.resize(width, ' ');
    // The highlight shows just while the list has the focus.
    const Role role = !usable                            ? Role::kProItem
                      : focused && has && i == highlighted_ ? Role::kSelItem
                                                          : Role::kText;
    w.WriteAt(area_.x1, area_.y1 + r, text, w.Attr(role));
  }
}

int PickList::ItemAtRow(int row) const {
  const int i = top_ + row - area_.y1;
  return row >= area_.y1 && row <= area_.y2 && i < static_cast<int>(items_.size()) ? i : -1;
}

int PickList::FindByLetter(uint8_t typed) const {
  const int n = static_cast<int>(items_.size());
  const uint8_t letter = HotKeyOf(typed);
  for (int k = 1; k <= n; ++k) {
    // Starts after the highlighted item and comes back to it last, so repeating a letter walks
    // through the items beginning with it.
    const int j = (std::max(0, highlighted_) + k) % n;
    const std::string& item = items_[static_cast<size_t>(j)];
    if (!item.empty() && HotKeyOf(static_cast<uint8_t>(item[0])) == letter) return j;
  }
  return -1;
}

ControlResult PickList::MoveTo(int i) {
  if (items_.empty()) return {true, 0};
  const int before = highlighted_;
  SetHighlighted(i);
  // Moving up from the first item is clamped back to it and reports nothing.
  if (highlighted_ != before && change_) change_(*this);
  return {true, 0};
}

ControlResult PickList::HandleEvent(const Event& e, Dialog&) {
  switch (e.type) {
    case EventType::kMouseDown: {
      const int i = area_.Contains(e.col, e.row) ? ItemAtRow(e.row) : -1;
      if (i < 0) return {true, 0};
      // The pair of clicks has no time limit; what breaks it is a key, the wheel, a drag to
      // another item or new items.
      if (i == lastClicked_) {
        lastClicked_ = -1;
        return {true, kCmdSelect};
      }
      lastClicked_ = i;
      return MoveTo(i);
    }
    case EventType::kWheelUp:
    case EventType::kWheelDown:
      lastClicked_ = -1;
      return MoveTo(highlighted_ + (e.type == EventType::kWheelUp ? -kWheelStep : kWheelStep));
    case EventType::kMouseDrag: {
      const int i = ItemAtRow(e.row);
      // A drag within the highlighted item returns before the click is forgotten, so a slight
      // movement does not spoil the pair.
      if (i < 0 || i == highlighted_) return {true, 0};
      lastClicked_ = -1;
      return MoveTo(i);
    }
    case EventType::kKey:
      break;
    default:
      return {true, 0};
  }
  lastClicked_ = -1;
  const int page = std::max(1, area_.Height());
  const int last = static_cast<int>(items_.size()) - 1;
  switch (e.key) {
    // Targets may lie outside the list: a page of 10 up from item 3 asks for -7 and lands on 0.
    case Key::kUp: return MoveTo(highlighted_ - 1);
    case Key::kDown: return MoveTo(highlighted_ + 1);
    case Key::kHome: return MoveTo(0);
    case Key::kEnd: return MoveTo(last);
    case Key::kPgUp: return MoveTo(highlighted_ - page);
    case Key::kPgDn: return MoveTo(highlighted_ + page);
    case Key::kEnter: return {true, items_.empty() ? 0 : kCmdSelect};
    case Key::kChar: {
      const int j = FindByLetter(e.ch);
      if (j < 0) return {};  // left to the dialog's hot letters
      return MoveTo(j);
    }
    default:
      return {};
  }
}

std::optional<Point> PickList::CursorAt() const {
  return Point{.col = area_.x1, .row = area_.y1 + std::max(0, highlighted_ - top_)};
}

void PickList::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  top_ = 0;
  lastClicked_ = -1;
  highlighted_ = -1;
  // Called directly instead of through MoveTo, so new items do not trigger change_.
  SetHighlighted(0);
}

void PickList::SetHighlighted(int i) {
  if (items_.empty()) {
    highlighted_ = -1;
    top_ = 0;
    return;
  }
  highlighted_ = std::clamp(i, 0, static_cast<int>(items_.size()) - 1);
  const int rows = std::max(1, area_.Height());
  if (highlighted_ < top_) top_ = highlighted_;
  // With 5 rows and top_ 0, item 7 makes top_ 3 and stands in the last row.
  if (highlighted_ >= top_ + rows) top_ = highlighted_ - rows + 1;
}

}  // namespace kit
