// The help window's life: the topic shown and the history behind it, keys
// and mouse. The topic view, the index and the frame have files of their own.
#include "kit/help_window.h"

#include <algorithm>

#include "kit/commands.h"
#include "kit/kit.h"

namespace kit {
namespace {

// Visits kept for going back; the push that makes 51 drops the oldest one.
constexpr size_t kHistoryDepth = 50;

}  // namespace

HelpWindow::HelpWindow(const Rect& interior, const ColorSet& colors, const HelpFrameColors& marks,
                       const dos::LocatedFile& file)
    : Window(interior, colors, true), marks_(marks), unzoomed_(interior) {
  SetFrameChars(kSingleFrame);
  SetShadow(true, colors[Role::kShadow]);
  // A failed open stays in the window's status, and Process then leaves its loop before reading
  // any event.
  SetStatus(KitStatusOf(file_.Open(file)));
}

KitStatus HelpWindow::ShowTopic(int topic) { return Show(topic, true); }

// Loads first and changes the window's state only after success, so a failure leaves topic, view
// and history as they were. GoBack passes `remember` as false, otherwise each step back would be
// pushed as a new visit.
KitStatus HelpWindow::Show(int topic, bool remember) {
  helpfile::HelpStatus status = helpfile::kHelpOk;
  if (topic == 0) {
    if (file_.Index().empty()) status = helpfile::kHelpNoTopic;
  } else if (topic < 0 || topic > 0xFFFF) {
    // Checked before the cast to 16 bits below, which would turn 65536 into 0 and 65537 into topic
    // 1.
    status = helpfile::kHelpNoTopic;
  } else {
    status = file_.LoadTopic(static_cast<uint16_t>(topic));
  }
  if (status != helpfile::kHelpOk) {
    ReportError(KitStatusOf(status), "");
    return KitStatusOf(status);
  }
  // Before the first topic `shown_` is -1, and there is nothing to go back to.
  if (remember && shown_ >= 0) {
    history_.push_back({shown_, view_, current_});
    if (history_.size() > kHistoryDepth) history_.pop_front();
  }
  // Kept because `shown_` is overwritten next, while the index still has to look up the topic it
  // was called from.
  const int previous = shown_;
  shown_ = topic;
  view_ = {};
  if (topic == 0) {
    // The index opens on the topic it was called from, when that is listed.
    const auto& index = file_.Index();
    const auto at = std::find(index.begin(), index.end(), previous);
    SelectEntry(at == index.end() ? 0 : static_cast<int>(at - index.begin()));
  } else {
    current_ = FirstVisibleReference();
  }
  Redraw();
  return kStatusOk;
}

void HelpWindow::GoBack() {
  if (history_.empty()) return;
  // A copy, since pop_back destroys the element. The visit is gone from the history even if its
  // topic then fails to load.
  const Visit visit = history_.back();
  history_.pop_back();
  // Show resets the view and the highlight, so the remembered ones can only be put back after it.
  if (Show(visit.topic, false) != kStatusOk) return;
  if (visit.topic == 0) {
    view_ = visit.view;
    SelectEntry(visit.current);
  } else {
    current_ = visit.current;
    SetView(visit.view);
  }
  Redraw();
}

int HelpWindow::Process() {
  CellScreen& screen = Screen();
  const int cursorCol = screen.CursorCol(), cursorRow = screen.CursorRow();
  const CursorShape cursorShape = screen.GetCursorShape();
  screen.SetCursorShape(CursorShape::kHidden);
  if (!IsShown()) Draw();
  int command = kCmdNone;
  while (command == kCmdNone && Status() == kStatusOk) {
    const Event e = ReadEvent();
    command = e.type == EventType::kKey ? KeyStep(e) : MouseStep(e);
    Redraw();
  }
  screen.SetCursor(cursorCol, cursorRow);
  screen.SetCursorShape(cursorShape);
  // Without a command, the loop can only have ended because the status was no longer OK.
  return command == kCmdNone ? kCmdError : command;
}

int HelpWindow::KeyStep(const Event& e) {
  switch (e.key) {
    case Key::kEsc:
      return kCmdQuit;
    case Key::kEnter:
      return Choose();
    case Key::kF1:
      // Pressing F1 in the index does nothing, so the history gets no duplicate visit; a file
      // without an index raises no error report.
      if (shown_ != 0 && !file_.Index().empty()) Show(0, true);
      return kCmdNone;
    case Key::kAltF1:
      GoBack();
      return kCmdNone;
    default:
      break;
  }
  if (shown_ == 0) {
    IndexKey(e.key);
  } else if (shown_ > 0) {
    if (e.key == Key::kTab || e.key == Key::kShiftTab) {
      StepReference(e.key == Key::kTab ? +1 : -1);
    } else if (const std::optional<View> to = MoveView(e.key, view_)) {
      SetView(*to);
    }
  }
  return kCmdNone;
}

int HelpWindow::MouseStep(const Event& e) {
  if (e.type == EventType::kMouseRight) return kCmdQuit;
  if (e.type == EventType::kWheelUp || e.type == EventType::kWheelDown) {
    const Event arrow = Event::OfKey(e.type == EventType::kWheelUp ? Key::kUp : Key::kDown);
    // Going through KeyStep lets the wheel act as repeated arrow keys in both the index and a
    // topic.
    for (int i = 0; i < kWheelStep; ++i) KeyStep(arrow);
    return kCmdNone;
  }
  // Tested before the hot spots, so a drag that crosses another mark goes on resizing. The event
  // that ends the resize is used up here.
  if (resizing_) {
    if (e.type == EventType::kMouseDrag) ResizeTo(e.col, e.row);
    resizing_ = e.type == EventType::kMouseDrag;  // the release ends it
    return kCmdNone;
  }
  if (const std::optional<int> hot = HandleFrameMouse(e)) {
    if (*hot == kHotClose) return kCmdClose;
    if (*hot == kHotZoom) ToggleZoom();
    resizing_ = *hot == kHotResize;
    return kCmdNone;
  }
  if (e.type != EventType::kMouseDown) return kCmdNone;
  const Rect in = Interior();
  if (in.Contains(e.col, e.row)) return ClickInterior(e.col - in.x1 + 1, e.row - in.y1 + 1);
  const Rect f = FrameRect();
  if (f.Contains(e.col, e.row)) ClickScrollBar(e.col - f.x1, e.row - f.y1);
  return kCmdNone;
}

int HelpWindow::ClickInterior(int col, int row) {
  if (shown_ == 0) {
    const int width = IndexColumnWidth(), columns = IndexColumns();
    const int column = (col - 1) / width;
    // Entries run row by row. With 3 columns of width 20 and top 2, a click at column 21, row 3
    // gives column 1 and entry (2 + 3 - 1) * 3 + 1 = 13.
    const int entry = (view_.top + row - 1) * columns + column;
    // Cells right of the last column would otherwise count as entries of the next row.
    if (column >= columns || entry >= IndexCount()) return kCmdNone;
    SelectEntry(entry);
    return Choose();
  }
  if (shown_ < 0) return kCmdNone;
  const helpfile::HelpPage& page = Topic().pages[view_.page];
  const size_t line = static_cast<size_t>(view_.top + row - 1);
  if (line >= page.lines.size()) return kCmdNone;
  const size_t column = static_cast<size_t>(view_.left + col - 1);
  size_t at = 0;
  for (const helpfile::HelpRun& run : page.lines[line].runs) {
    // `at` is the column just past this run. With runs of 5 and 4 characters, column 5 is not
    // below 5 but is below 9, so it hits the second run.
    at += run.text.size();
    if (column >= at) continue;
    if (run.reference < 0) return kCmdNone;
    current_ = run.reference;
    return Choose();
  }
  return kCmdNone;
}

// Only records the choice; the kCmdSelect it answers ends Process, and the caller reads
// ChosenTopic. A highlight outside the list answers kCmdNone and the window runs on.
int HelpWindow::Choose() {
  if (shown_ == 0 && current_ >= 0 && current_ < IndexCount()) {
    chosen_ = file_.Index()[static_cast<size_t>(current_)];
    return kCmdSelect;
  }
  if (shown_ > 0 && current_ >= 0 && static_cast<size_t>(current_) < Topic().references.size()) {
    chosen_ = Topic().references[static_cast<size_t>(current_)].topic;
    return kCmdSelect;
  }
  return kCmdNone;
}

// The frame first: interior writes show the pieces on their rows, and after
// a resize the old ones would land outside the window.
void HelpWindow::Paint() {
  BuildFrame();
  Clear();
  if (shown_ == 0) PaintIndex();
  if (shown_ > 0) PaintTopic();
}

}  // namespace kit
