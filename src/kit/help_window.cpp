#include "kit/help_window.h"

#include <algorithm>

#include "kit/commands.h"
#include "kit/kit.h"

namespace kit {
namespace {

constexpr Rect kFullScreen{2, 2, kScreenCols - 1, kScreenRows - 1};
constexpr int kMinCols = 20, kMinRows = 3;  // room for the frame's marks and a scroll bar
constexpr size_t kHistoryDepth = 50;
constexpr size_t kTitleRoom = 58;
constexpr int kTabStop = 8;

// Code page 437 marks of the frame.
constexpr char kCloseMark[] = "\xFE";
constexpr char kZoomArrow[] = "\x18";
constexpr char kResizeCorner[] = "\xF0";
constexpr char kArrowUp[] = "\x1E", kArrowDown[] = "\x1F";
constexpr char kArrowLeft[] = "\x11", kArrowRight[] = "\x10";
constexpr char kTrack[] = "\xB0", kSlider[] = "\xFE";

// Place of the slider on a track of `length` cells for `pos` out of `max`.
int SliderOffset(int pos, int max, int length) {
  if (max <= 0 || length <= 1) return 0;
  return std::clamp(static_cast<int>(static_cast<long>(pos) * (length - 1) / max), 0, length - 1);
}

}  // namespace

HelpWindow::HelpWindow(const Rect& interior, const ColorSet& colors, const HelpFrameColours& marks,
                       const std::string& dosName)
    : Window(interior, colors, true), marks_(marks), unzoomed_(interior) {
  SetFrameChars(kSingleFrame);
  SetShadow(true, colors[Role::kShadow]);
  SetStatus(file_.Open(dosName));
}

int HelpWindow::ShowTopic(int topic) { return Show(topic, true); }

int HelpWindow::Show(int topic, bool remember) {
  int status = kHelpOk;
  if (topic == 0) {
    if (file_.Index().empty()) status = kHelpNoTopic;
  } else if (topic < 0 || topic > 0xFFFF) {
    status = kHelpNoTopic;
  } else {
    status = file_.LoadTopic(static_cast<uint16_t>(topic));
  }
  if (status != kHelpOk) {
    ReportError(status, "");
    return status;
  }
  if (remember && shown_ >= 0) {
    history_.push_back({shown_, view_, current_});
    if (history_.size() > kHistoryDepth) history_.pop_front();
  }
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
  return kHelpOk;
}

void HelpWindow::GoBack() {
  if (history_.empty()) return;
  const Visit visit = history_.back();
  history_.pop_back();
  if (Show(visit.topic, false) != kHelpOk) return;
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
  return command == kCmdNone ? kCmdError : command;
}

int HelpWindow::KeyStep(const Event& e) {
  switch (e.key) {
    case Key::kEsc:
      return kCmdQuit;
    case Key::kEnter:
      return Choose();
    case Key::kF1:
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
    } else if (View to; MoveView(e.key, view_, &to)) {
      SetView(to);
    }
  }
  return kCmdNone;
}

int HelpWindow::MouseStep(const Event& e) {
  if (e.type == EventType::kMouseRight) return kCmdQuit;
  if (resizing_) {
    if (e.type == EventType::kMouseDrag) ResizeTo(e.col, e.row);
    resizing_ = e.type == EventType::kMouseDrag;  // the release ends it
    return kCmdNone;
  }
  int hot = 0;
  if (HandleFrameMouse(e, &hot)) {
    if (hot == kHotClose) return kCmdClose;
    if (hot == kHotZoom) ToggleZoom();
    resizing_ = hot == kHotResize;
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
    const int entry = (view_.top + row - 1) * columns + column;
    if (column >= columns || entry >= IndexCount()) return kCmdNone;
    SelectEntry(entry);
    return Choose();
  }
  if (shown_ < 0) return kCmdNone;
  const HelpPage& page = Topic().pages[view_.page];
  const size_t line = static_cast<size_t>(view_.top + row - 1);
  if (line >= page.lines.size()) return kCmdNone;
  const size_t column = static_cast<size_t>(view_.left + col - 1);
  size_t at = 0;
  for (const HelpRun& run : page.lines[line].runs) {
    at += run.text.size();
    if (column >= at) continue;
    if (run.reference < 0) return kCmdNone;
    current_ = run.reference;
    return Choose();
  }
  return kCmdNone;
}

// The vertical arrows scroll a line and its track a page; the horizontal
// bar scrolls a tab stop towards the side clicked.
void HelpWindow::ClickScrollBar(int dx, int dy) {
  const Rect f = FrameRect();
  const int right = f.Width() - 1, bottom = f.Height() - 1;
  Key key = Key::kNone;
  if (sliderRow_ != 0 && dx == right && dy >= 1 && dy <= bottom - 1) {
    if (dy == 1) {
      key = Key::kUp;
    } else if (dy == bottom - 1) {
      key = Key::kDown;
    } else if (dy != sliderRow_) {
      key = dy < sliderRow_ ? Key::kPgUp : Key::kPgDn;
    }
  } else if (sliderCol_ != 0 && dy == bottom && dx >= 1 && dx <= right - 1 && dx != sliderCol_) {
    key = dx < sliderCol_ ? Key::kCtrlLeft : Key::kCtrlRight;
  }
  if (View to; key != Key::kNone && MoveView(key, view_, &to)) SetView(to);
}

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

int HelpWindow::LastTop(size_t page) const {
  const auto& pages = Topic().pages;
  if (page >= pages.size()) return 0;
  return std::max(0, static_cast<int>(pages[page].lines.size()) - Rows());
}

HelpWindow::View HelpWindow::Clamped(View v) const {
  const auto& pages = Topic().pages;
  if (pages.empty()) return {};
  v.page = std::min(v.page, pages.size() - 1);
  v.top = std::clamp(v.top, 0, LastTop(v.page));
  v.left = std::clamp(v.left, 0, std::max(0, LineLimit() - Cols()));
  return v;
}

// A highlight scrolled out of sight moves to the first reference in sight.
void HelpWindow::SetView(View v) {
  view_ = Clamped(v);
  if (!Visible(current_)) current_ = FirstVisibleReference();
}

bool HelpWindow::Visible(int reference) const {
  const auto& refs = Topic().references;
  if (reference < 0 || static_cast<size_t>(reference) >= refs.size()) return false;
  const HelpReference& r = refs[static_cast<size_t>(reference)];
  const long line = static_cast<long>(r.line), column = static_cast<long>(r.column);
  return r.page == view_.page && line >= view_.top && line < view_.top + Rows() &&
         column >= view_.left && column < view_.left + Cols();
}

int HelpWindow::FirstVisibleReference() const {
  const int n = static_cast<int>(Topic().references.size());
  for (int i = 0; i < n; ++i) {
    if (Visible(i)) return i;
  }
  return -1;
}

// Without a highlight, Tab takes the first reference from the view on and
// Shift+Tab the last one before the view's end.
void HelpWindow::StepReference(int step) {
  const auto& refs = Topic().references;
  const int n = static_cast<int>(refs.size());
  if (n == 0) return;
  int next;
  if (current_ >= 0 && current_ < n) {
    next = (current_ + step + n) % n;
  } else {
    const auto above = [this](const HelpReference& r, int line) {
      return r.page < view_.page || (r.page == view_.page && static_cast<long>(r.line) < line);
    };
    next = step > 0 ? 0 : n - 1;
    if (step > 0) {
      for (int i = 0; i < n; ++i) {
        if (!above(refs[static_cast<size_t>(i)], view_.top)) { next = i; break; }
      }
    } else {
      for (int i = n - 1; i >= 0; --i) {
        if (above(refs[static_cast<size_t>(i)], view_.top + Rows())) { next = i; break; }
      }
    }
  }
  current_ = next;
  Reveal(refs[static_cast<size_t>(next)]);
}

void HelpWindow::Reveal(const HelpReference& ref) {
  View v = view_;
  if (ref.page != v.page) v = {ref.page, 0, v.left};
  const int line = static_cast<int>(ref.line), column = static_cast<int>(ref.column);
  if (line < v.top) v.top = line;
  if (line >= v.top + Rows()) v.top = line - Rows() + 1;
  if (column < v.left) v.left = column;
  if (column >= v.left + Cols()) v.left = column - Cols() + 1;
  view_ = Clamped(v);
}

int HelpWindow::LinePosition(View v) const {
  const auto& pages = Topic().pages;
  int lines = v.top;
  for (size_t p = 0; p < v.page && p < pages.size(); ++p) {
    lines += static_cast<int>(pages[p].lines.size());
  }
  return lines;
}

int HelpWindow::IndexColumnWidth() const { return file_.Header().nameWidth + 2; }

int HelpWindow::IndexColumns() const { return std::max(1, Cols() / IndexColumnWidth()); }

void HelpWindow::SelectEntry(int entry) {
  const int n = IndexCount(), columns = IndexColumns();
  current_ = std::clamp(entry, 0, std::max(0, n - 1));
  const int row = current_ / columns, rows = (n + columns - 1) / columns;
  if (row < view_.top) view_.top = row;
  if (row >= view_.top + Rows()) view_.top = row - Rows() + 1;
  view_.top = std::clamp(view_.top, 0, std::max(0, rows - Rows()));
}

void HelpWindow::IndexKey(Key key) {
  const int n = IndexCount(), columns = IndexColumns(), page = Rows() * columns;
  if (n == 0) return;
  int to = current_;
  switch (key) {
    case Key::kTab: to = (current_ + 1) % n; break;
    case Key::kShiftTab: to = (current_ + n - 1) % n; break;
    case Key::kRight: to = current_ + 1; break;
    case Key::kLeft: to = current_ - 1; break;
    case Key::kDown: if (current_ + columns < n) to = current_ + columns; break;
    case Key::kUp: if (current_ >= columns) to = current_ - columns; break;
    case Key::kPgDn: to = current_ + page; break;
    case Key::kPgUp: to = current_ - page; break;
    case Key::kHome: case Key::kCtrlHome: case Key::kCtrlPgUp: to = 0; break;
    case Key::kEnd: case Key::kCtrlEnd: case Key::kCtrlPgDn: to = n - 1; break;
    default: return;
  }
  SelectEntry(to);
}

void HelpWindow::ToggleZoom() {
  if (Interior() == kFullScreen) {
    Resize(unzoomed_);
  } else {
    unzoomed_ = Interior();
    Resize(kFullScreen);
  }
  if (shown_ == 0) SelectEntry(current_);
  if (shown_ > 0) SetView(view_);
}

void HelpWindow::ResizeTo(int col, int row) {
  Rect r = Interior();
  r.x2 = std::max(r.x1 + kMinCols - 1, std::min(col - 1, kScreenCols - 1));
  r.y2 = std::max(r.y1 + kMinRows - 1, std::min(row - 1, kScreenRows - 1));
  if (r == Interior()) return;
  Resize(r);
  if (shown_ == 0) SelectEntry(current_);
  if (shown_ > 0) SetView(view_);
}

// The frame first: interior writes show the pieces on their rows, and after
// a resize the old ones would land outside the window.
void HelpWindow::Paint() {
  BuildFrame();
  Clear();
  if (shown_ == 0) PaintIndex();
  if (shown_ > 0) PaintTopic();
}

void HelpWindow::PaintTopic() {
  const auto& pages = Topic().pages;
  if (view_.page >= pages.size()) return;
  const HelpPage& page = pages[view_.page];
  for (int row = 1; row <= Rows(); ++row) {
    const size_t line = static_cast<size_t>(view_.top + row - 1);
    if (line >= page.lines.size()) break;
    int column = 1 - view_.left;
    for (const HelpRun& run : page.lines[line].runs) {
      Role role = Role::kText;
      if (run.xrefColour) {
        role = run.reference >= 0 && run.reference == current_ ? Role::kSelXref : Role::kXref;
      } else if (run.emphasis >= 1 && run.emphasis <= 3) {
        role = static_cast<Role>(static_cast<int>(Role::kHelp1) + run.emphasis - 1);
      }
      WriteAt(column, row, run.text, Attr(role));
      column += static_cast<int>(run.text.size());
      if (column > Cols()) break;
    }
  }
}

void HelpWindow::PaintIndex() {
  const size_t nameWidth = file_.Header().nameWidth;
  const int width = IndexColumnWidth(), columns = IndexColumns(), n = IndexCount();
  for (int row = 1; row <= Rows(); ++row) {
    for (int column = 0; column < columns; ++column) {
      const int entry = (view_.top + row - 1) * columns + column;
      if (entry >= n) return;
      std::string name = file_.TopicName(file_.Index()[static_cast<size_t>(entry)]);
      name.resize(nameWidth, ' ');
      WriteAt(column * width + 1, row, " " + name + " ",
              Attr(entry == current_ ? Role::kSelXref : Role::kXref));
    }
  }
}

void HelpWindow::BuildFrame() {
  ClearFramePieces();
  ClearHotSpots();
  const Rect f = FrameRect();
  const int right = f.Width() - 1, bottom = f.Height() - 1;
  std::string title;
  if (shown_ == 0) title = " Topic Index ";
  if (shown_ > 0 && !Topic().name.empty()) title = " " + Topic().name.substr(0, kTitleRoom) + " ";
  SetTitle(title, marks_.title);

  // The marks' hot spots come before the move bar, which spans the top edge.
  AddFramePiece(2, 0, "[ ]", marks_.title);
  AddFramePiece(3, 0, kCloseMark, marks_.closeMark);
  AddHotSpot(3, 0, 1, kHotClose);
  AddFramePiece(right - 1, 0, kZoomArrow, marks_.title);
  AddHotSpot(right - 1, 0, 1, kHotZoom);
  AddFramePiece(right, bottom, kResizeCorner, marks_.title);
  AddHotSpot(right, bottom, 1, kHotResize);
  AddHotSpot(1, 0, right - 1, kHotMove);

  sliderRow_ = sliderCol_ = 0;
  if (shown_ <= 0) return;
  if (bottom >= 4) {  // arrows at rows 1 and bottom - 1, the track between
    AddFramePiece(right, 1, kArrowUp, marks_.scrollBar);
    AddFramePiece(right, bottom - 1, kArrowDown, marks_.scrollBar);
    for (int dy = 2; dy <= bottom - 2; ++dy) AddFramePiece(right, dy, kTrack, marks_.scrollBar);
    const size_t last = Topic().pages.size() - 1;
    const int end = LinePosition({last, LastTop(last), 0});
    sliderRow_ = 2 + SliderOffset(LinePosition(view_), end, bottom - 3);
    AddFramePiece(right, sliderRow_, kSlider, marks_.slider);
  }
  if (LineLimit() > 0 && right >= 5) {
    AddFramePiece(1, bottom, kArrowLeft, marks_.scrollBar);
    AddFramePiece(right - 1, bottom, kArrowRight, marks_.scrollBar);
    for (int dx = 2; dx <= right - 2; ++dx) AddFramePiece(dx, bottom, kTrack, marks_.scrollBar);
    sliderCol_ = 2 + SliderOffset(view_.left, std::max(0, LineLimit() - Cols()), right - 3);
    AddFramePiece(sliderCol_, bottom, kSlider, marks_.slider);
  }
}

bool PlainHelpWindow::MoveView(Key key, View from, View* to) const {
  View v = from;
  const size_t last = Topic().pages.size() - 1;
  switch (key) {
    case Key::kUp: --v.top; break;
    case Key::kDown: ++v.top; break;
    case Key::kPgUp: if (v.page > 0) v = {v.page - 1, 0, 0}; break;
    case Key::kPgDn: if (v.page < last) v = {v.page + 1, 0, 0}; break;
    case Key::kHome: v.top = 0; break;
    case Key::kEnd: v.top = LastTop(v.page); break;
    case Key::kCtrlHome: case Key::kCtrlPgUp: v = {}; break;
    case Key::kCtrlEnd: case Key::kCtrlPgDn: v = {last, LastTop(last), 0}; break;
    default: return false;
  }
  *to = v;
  return true;
}

bool ScrollingHelpWindow::MoveView(Key key, View from, View* to) const {
  View v = from;
  switch (key) {
    case Key::kUp: --v.top; break;
    case Key::kDown: ++v.top; break;
    case Key::kPgUp: v.top -= Rows(); break;
    case Key::kPgDn: v.top += Rows(); break;
    case Key::kHome: v.left = 0; break;
    case Key::kEnd: v.left = LineLimit(); break;
    case Key::kCtrlLeft: v.left -= kTabStop; break;
    case Key::kCtrlRight: v.left += kTabStop; break;
    case Key::kCtrlHome: case Key::kCtrlPgUp: v.top = 0; break;
    case Key::kCtrlEnd: case Key::kCtrlPgDn: v.top = LastTop(0); break;
    default: return false;
  }
  *to = v;
  return true;
}

}  // namespace kit
