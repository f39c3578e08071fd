/*
 * Runs a modal loop: Process paints, waits for an event and lets Step pass it to the key or mouse
 * side, until a command comes back or the menu is cancelled. Entries stay sorted by row and
 * current_ is an index into them, so moving follows the screen. Choosing an entry with a submenu
 * runs that menu's own Process inside this one. Cancelling travels in a flag beside the command,
 * because Cancel itself answers kCmdNone.
 */
#include "kit/menu.h"

#include <algorithm>
#include <utility>

#include "kit/box_glyphs.h"
#include "kit/commands.h"
#include "kit/kit.h"

namespace kit {
namespace {

constexpr int kLabelCol = 2;

}  // namespace

Menu::Menu(const Rect& interior, const ColorSet& colors) : Window(interior, colors, true) {}

void Menu::AddItem(int row, const std::string& label, int command, int helpIndex) {
  // Entries on the same row keep the order of their calls. current_ is not adjusted, so a current
  // entry is best set after the last insertion.
  auto at = std::upper_bound(items_.begin(), items_.end(), row,
                             [](int r, const Item& i) { return r < i.row; });
  items_.insert(at, Item{row, ParseHotLabel(label), command, helpIndex, nullptr});
}

void Menu::AddSeparator(int row) {
  separators_.push_back(row);
  std::string line(static_cast<size_t>(Interior().Width()), kHorizontal);
  AddFramePiece(0, row, kTeeRight + line + kTeeLeft, FrameAttr());
}

void Menu::AttachSubmenu(int itemCommand, Menu* sub) {
  for (Item& i : items_) {
    // Only the pointer is kept, so the submenu must outlive its use here. Every entry with that
    // command gets it.
    if (i.command == itemCommand) i.sub = sub;
  }
  sub->submenu_ = true;
}

int Menu::CurrentCommand() const { return items_.empty() ? 0 : items_[current_].command; }

void Menu::SetCurrentCommand(int command) {
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    // The last match wins; an unknown command leaves the highlight alone.
    if (items_[i].command == command) current_ = i;
  }
}

int Menu::Process() {
  // A flag left from an earlier run would end this one at its first event. current_ is kept, so
  // the menu reopens on the entry it was left on.
  cancelled_ = false;
  quickPrefix_ = false;
  pressed_ = false;
  if (!IsShown()) Draw();
  for (;;) {
    Paint();
    const int command = Step(ReadEvent());
    if (cancelled_) return kCmdQuit;
    if (command != kCmdNone) return command;
  }
}

int Menu::Step(const Event& e) {
  // KeyStep indexes the entries and Move divides by their count, so an empty menu lets nothing but
  // Esc through.
  if (e.type == EventType::kKey) return items_.empty() && !e.IsKey(Key::kEsc) ? 0 : KeyStep(e);
  return MouseStep(e);
}

int Menu::KeyStep(const Event& e) {
  const int last = static_cast<int>(items_.size()) - 1;
  // The key after Ctrl-Q is used up whatever it is: Enter here chooses nothing.
  if (quickPrefix_) {
    quickPrefix_ = false;
    const uint8_t c = e.key == Key::kChar || e.key == Key::kCtrl ? HotKeyOf(e.ch) : 0;
    if (c == 'R') current_ = 0;
    if (c == 'C') current_ = last;
    return kCmdNone;
  }
  switch (e.key) {
    case Key::kUp: Move(-1); return kCmdNone;
    case Key::kDown: Move(+1); return kCmdNone;
    case Key::kHome: current_ = 0; return kCmdNone;
    case Key::kEnd: current_ = last; return kCmdNone;
    case Key::kEnter: return Choose(current_);
    case Key::kEsc: return Cancel();
    case Key::kF1: CallHelp(TableKind::kMenu, items_[current_].help); return kCmdNone;
    case Key::kLeft:
    // In a submenu the side arrows do nothing, though Enter still opens a further level.
    case Key::kRight: return submenu_ ? kCmdNone : OpenSubmenu();
    case Key::kCtrl:
      switch (e.ch) {
        case 'E': case 'W': Move(-1); return kCmdNone;
        case 'X': case 'Z': Move(+1); return kCmdNone;
        case 'S': case 'D': return submenu_ ? kCmdNone : OpenSubmenu();
        case 'Q': quickPrefix_ = true; return kCmdNone;
        default: return kCmdNone;
      }
    case Key::kChar:
    case Key::kAlt: {
      // The next entry after the highlighted one with that hot letter.
      const uint8_t letter = HotKeyOf(e.ch);
      const int n = last + 1;
      // The search wraps and tries the highlighted entry last: with three entries and current_ 1
      // the order is 2, 0, 1.
      for (int k = 1; letter != 0 && k <= n; ++k) {
        const int j = (current_ + k) % n;
        if (items_[j].label.hot == letter) return Choose(j);
      }
      return kCmdNone;
    }
    default:
      return kCmdNone;
  }
}

int Menu::MouseStep(const Event& e) {
  if (e.type == EventType::kMouseRight) return Cancel();
  if (const std::optional<int> hot = HandleFrameMouse(e)) return *hot == kHotClose ? Cancel() : kCmdNone;
  const int item = ItemAt(e.col, e.row);
  switch (e.type) {
    case EventType::kMouseDown:
    case EventType::kMouseDrag:
      if (e.type == EventType::kMouseDown) pressed_ = true;
      if (item >= 0) {
        current_ = item;
      } else if (e.type == EventType::kMouseDown && submenu_ &&
                 !FrameRect().Contains(e.col, e.row)) {
        return Cancel();
      }
      return kCmdNone;
    case EventType::kMouseUp:
      // A release whose press closed the window above the menu chooses nothing.
      if (!std::exchange(pressed_, false)) return kCmdNone;
      return item >= 0 ? Choose(item) : kCmdNone;
    default:
      return kCmdNone;
  }
}

int Menu::Cancel() {
  cancelled_ = true;
  return kCmdNone;
}

void Menu::Move(int delta) {
  const int n = static_cast<int>(items_.size());
  // The remainder of a negative number is negative in C++, hence the second step: from 0 up in
  // four entries, -1 becomes 3.
  current_ = ((current_ + delta) % n + n) % n;
}

int Menu::Choose(int item) {
  current_ = item;
  return items_[item].sub != nullptr ? OpenSubmenu() : items_[item].command;
}

int Menu::OpenSubmenu() {
  Menu* sub = items_.empty() ? nullptr : items_[current_].sub;
  if (sub == nullptr) return kCmdNone;
  Paint();  // the entry it opens from shows highlighted
  const int command = sub->Process();
  sub->Erase();
  // A cancelled submenu answers kCmdQuit, which must not pass for a choice here; kCmdNone keeps
  // this menu running.
  return sub->Cancelled() ? kCmdNone : command;
}

int Menu::ItemAt(int col, int row) const {
  if (!Interior().Contains(col, row)) return -1;
  // Screen rows become interior rows counted from 1, as the entries store them.
  const int r = row - Interior().y1 + 1;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    if (items_[i].row == r) return i;
  }
  return -1;
}

bool Menu::IsSeparator(int row) const {
  return std::find(separators_.begin(), separators_.end(), row) != separators_.end();
}

void Menu::Paint() {
  const int width = Interior().Width();
  const std::string blank(static_cast<size_t>(width), ' ');
  for (int row = 1; row <= Interior().Height(); ++row) {
    // Blanking a separator's row would wipe out its line.
    if (!IsSeparator(row)) WriteAt(1, row, blank, Attr(Role::kText));
  }
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    const Item& item = items_[i];
    const bool current = i == current_;
    const uint8_t attr = Attr(current ? Role::kSelItem : Role::kText);
    // On the bar the hot letter keeps its own colour, over the bar's background.
    const uint8_t high = Attr(Role::kHighItem);
    // The high four bits hold the background: a bar of 0x30 and a hot letter of 0x1E give 0x3E.
    const uint8_t hot = current ? static_cast<uint8_t>((attr & 0xF0) | (high & 0x0F)) : high;
    WriteAt(1, item.row, blank, attr);
    // The label starts in column 2, so a width of 10 leaves it 9 cells.
    WriteHotLabel(*this, kLabelCol, item.row, item.label, attr, hot, width - kLabelCol + 1);
  }
  if (!items_.empty()) {
    Screen().SetCursor(Interior().x1 + kLabelCol - 1, Interior().y1 + items_[current_].row - 1);
  }
}

}  // namespace kit
