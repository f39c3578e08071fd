#include "kit/window.h"

#include <algorithm>

#include "kit/explode.h"
#include "kit/frame.h"
#include "kit/kit.h"
#include "kit/kit_state.h"

namespace kit {
namespace {

Rect ClipToScreen(Rect r) {
  r.x1 = std::max(r.x1, 1);
  r.y1 = std::max(r.y1, 1);
  r.x2 = std::min(r.x2, kScreenCols);
  r.y2 = std::min(r.y2, kScreenRows);
  return r;
}

bool IsEmpty(const Rect& r) { return r.x2 < r.x1 || r.y2 < r.y1; }

std::vector<Window*>& ShownWindows() { return Kit().shown; }

}  // namespace

void FitWindowsToScreen() {
  const std::vector<Window*> stack = ShownWindows();
  CellScreen& s = Screen();
  // The cursor moves with the topmost window it stands in.
  const Window* holder = nullptr;
  for (auto w = stack.rbegin(); w != stack.rend() && holder == nullptr; ++w) {
    if ((*w)->FrameRect().Contains(s.CursorCol(), s.CursorRow())) holder = *w;
  }
  const int cursorDy = s.CursorRow() - (holder != nullptr ? holder->interior_.y1 : 0);
  const int cursorCol = s.CursorCol();
  // Taken off top first, the screen is what lay under them all; then each
  // goes back in its new place over what is below it.
  for (auto w = stack.rbegin(); w != stack.rend(); ++w) (*w)->RestoreUnder();
  const int rows = ScreenRows();
  for (Window* w : stack) {
    w->shown_ = false;
    w->FitRows(rows);
    w->shown_ = true;
    w->SaveUnder();
    w->Compose(s);
  }
  s.SetCursor(cursorCol, cursorDy + (holder != nullptr ? holder->interior_.y1 : 0));
}

Window::Window(const Rect& interior, const ColorSet& colors, bool framed)
    : interior_(interior),
      colors_(colors),
      framed_(framed),
      frameChars_(kDoubleFrame),
      frameAttr_(colors[Role::kFrame]),
      content_(static_cast<size_t>(std::max(0, interior.Width()) * std::max(0, interior.Height())),
               Cell{' ', colors[Role::kText]}) {}

Window::~Window() { Erase(); }

Rect Window::FrameRect() const {
  if (!framed_) return interior_;
  return {interior_.x1 - 1, interior_.y1 - 1, interior_.x2 + 1, interior_.y2 + 1};
}

Rect Window::OuterRect() const {
  Rect r = FrameRect();
  if (shadow_) {
    r.x2 += 2;
    r.y2 += 1;
  }
  return r;
}

void Window::MoveTo(int interiorX1, int interiorY1) {
  const int dx = interiorX1 - interior_.x1, dy = interiorY1 - interior_.y1;
  if (dx == 0 && dy == 0) return;
  // The old cells go back while savedRect_ still describes the old place. Saving again before this
  // would capture the window's own picture wherever the two places overlap.
  if (shown_) RestoreUnder();
  interior_ = {interior_.x1 + dx, interior_.y1 + dy, interior_.x2 + dx, interior_.y2 + dy};
  if (shown_) {
    SaveUnder();
    Compose(Screen());
  }
}

void Window::Resize(const Rect& interior) {
  if (shown_) RestoreUnder();
  interior_ = interior;
  lift_ = 0;  // a size chosen on this screen is its place
  const int cells = std::max(0, interior.Width()) * std::max(0, interior.Height());
  content_.assign(static_cast<size_t>(cells), Cell{' ', Attr(Role::kText)});
  if (shown_) {
    SaveUnder();
    Compose(Screen());
  }
}

void Window::SetMoveLimits(int minFrameRow, int maxFrameRow) {
  minMoveRow_ = minFrameRow;
  maxMoveRow_ = maxFrameRow;
}

void Window::SetTitle(const std::string& title, uint8_t attr) {
  title_ = title;
  titleAttr_ = attr;
}

void Window::AddFramePiece(int dx, int dy, const std::string& text, uint8_t attr) {
  pieces_.push_back({dx, dy, text, attr});
}

void Window::ClearFramePieces() { pieces_.clear(); }

void Window::AddHotSpot(int dx, int dy, int width, int code) {
  hotSpots_.push_back({dx, dy, width, code});
}

void Window::ClearHotSpots() { hotSpots_.clear(); }

int Window::HotSpotAt(int col, int row) const {
  const Rect f = FrameRect();
  // Where spots overlap, the one added first wins.
  for (const HotSpot& h : hotSpots_) {
    const int x = f.x1 + h.dx, y = f.y1 + h.dy;
    if (row == y && col >= x && col < x + h.width) return h.code;
  }
  return 0;
}

void Window::Clear(uint8_t attr) {
  std::fill(content_.begin(), content_.end(), Cell{' ', attr});
  for (int row = 1; row <= interior_.Height(); ++row) ShowInterior(row, 1, interior_.Width());
}

void Window::WriteAt(int col, int row, std::string_view text, uint8_t attr) {
  if (row < 1 || row > interior_.Height()) return;
  const int width = interior_.Width();
  // Clips on both sides: 5 characters at column -1 give first 1 and last 3, so text[2] to text[4]
  // are stored. Text wholly outside leaves first above last, and nothing is written.
  const int first = std::max(col, 1);
  const int last = std::min(col + static_cast<int>(text.size()) - 1, width);
  for (int c = first; c <= last; ++c) {
    content_[(row - 1) * width + (c - 1)] = {static_cast<uint8_t>(text[c - col]), attr};
  }
  ShowInterior(row, first, last);
}

void Window::WriteCentred(int row, std::string_view text, uint8_t attr) {
  const int len = static_cast<int>(text.size());
  // In 20 columns a 5-character text starts at 15 / 2 + 1 = 8; one that is too long starts at
  // column 1 and loses its tail.
  WriteAt(std::max(1, (interior_.Width() - len) / 2 + 1), row, text, attr);
}

void Window::PutCell(int col, int row, Cell c) {
  if (col < 1 || col > interior_.Width() || row < 1 || row > interior_.Height()) return;
  content_[(row - 1) * interior_.Width() + (col - 1)] = c;
  ShowInterior(row, col, col);
}

Cell Window::CellAt(int col, int row) const {
  if (col < 1 || col > interior_.Width() || row < 1 || row > interior_.Height()) return Cell{};
  return content_[(row - 1) * interior_.Width() + (col - 1)];
}

void Window::Draw() {
  if (shown_) {
    Compose(Screen());
    return;
  }
  FitRows(ScreenRows());
  SaveUnder();
  if (explode_) {
    Explode(true);
  } else {
    Compose(Screen());
  }
  shown_ = true;
  ShownWindows().push_back(this);
}

void Window::Erase() {
  if (!shown_) return;
  if (explode_) {
    Explode(false);
  } else {
    RestoreUnder();
  }
  shown_ = false;
  dragging_ = false;
  std::erase(ShownWindows(), this);
}

void Window::FitRows(int rows) {
  const int lift = kScreenRows - rows;
  interior_.y1 += lift_;
  interior_.y2 += lift_;
  lift_ = 0;
  if (lift > 0 && OuterRect().y2 > rows && FrameRect().y1 > lift) {
    interior_.y1 -= lift;
    interior_.y2 -= lift;
    lift_ = lift;
  }
}

void Window::Redraw() {
  if (shown_) Compose(Screen());
}

void Window::ReportError(KitStatus code, const std::string& message) {
  if (errorProc_) {
    errorProc_(code, message);
  } else {
    status_ = code;  // nobody to tell: keep it for the caller
  }
}

std::optional<int> Window::HandleFrameMouse(const Event& e) {
  switch (e.type) {
    case EventType::kMouseDown: {
      const int code = HotSpotAt(e.col, e.row);
      if (code == 0) return std::nullopt;
      if (code != kHotMove) return code;
      const Rect f = FrameRect();
      dragging_ = true;
      dragDx_ = e.col - f.x1;
      dragDy_ = e.row - f.y1;
      return 0;
    }
    case EventType::kMouseDrag: {
      if (!dragging_) return std::nullopt;
      const Rect f = FrameRect();
      const int maxRow = maxMoveRow_ - (kScreenRows - ScreenRows());
      const int x = std::clamp(e.col - dragDx_, 1, std::max(1, kScreenCols - f.Width() + 1));
      const int y = std::clamp(e.row - dragDy_, minMoveRow_,
                               std::max(minMoveRow_, maxRow - f.Height() + 1));
      MoveTo(interior_.x1 + (x - f.x1), interior_.y1 + (y - f.y1));
      return 0;
    }
    case EventType::kMouseUp: {
      const bool wasDragging = dragging_;
      dragging_ = false;
      if (!wasDragging) return std::nullopt;
      return 0;
    }
    default:
      return std::nullopt;
  }
}

void Window::PaintFrame(CellScreen& s) const {
  const Rect f = FrameRect();
  if (framed_) {
    DrawFrame(s, f, frameChars_, frameAttr_);
    if (!title_.empty()) {
      const int room = f.Width() - 2;
      // Cut to leave both corners free; a 5-character title on a 20-cell frame then starts 7 cells
      // in.
      const std::string_view title = std::string_view(title_).substr(0, std::max(0, room));
      const int dx = std::max(1, (f.Width() - static_cast<int>(title.size())) / 2);
      s.Write(f.x1 + dx, f.y1, title, titleAttr_);
    }
  }
  for (const Piece& p : pieces_) s.Write(f.x1 + p.dx, f.y1 + p.dy, p.text, p.attr);
}

void Window::Compose(CellScreen& s) {
  // Paint comes first because it fills the cells copied below; frame and pieces follow so that
  // they cover the interior.
  Paint();
  for (int row = 1; row <= interior_.Height(); ++row) {
    for (int col = 1; col <= interior_.Width(); ++col) {
      s.PutCell(interior_.x1 + col - 1, interior_.y1 + row - 1, CellAt(col, row));
    }
  }
  PaintFrame(s);
  if (!shadow_) return;
  // See-through: what lies under the shadow keeps its characters.
  const Rect f = FrameRect();
  // The right strip starts one row down and includes the corner; the bottom strip starts two
  // columns in and stops at the frame's edge.
  for (int row = f.y1 + 1; row <= f.y2 + 1; ++row) {
    s.SetAttr(f.x2 + 1, row, shadowAttr_);
    s.SetAttr(f.x2 + 2, row, shadowAttr_);
  }
  for (int col = f.x1 + 2; col <= f.x2; ++col) s.SetAttr(col, f.y2 + 1, shadowAttr_);
}

void Window::Explode(bool opening) {
  CellScreen& s = Screen();
  const Rect full = FrameRect();
  const int steps = ExplodeSteps(full);
  for (int k = 1; k <= steps; ++k) {
    // With 4 steps, opening runs 1, 2, 3, 4 and closing 3, 2, 1, 0. Closing therefore never
    // composes, and its last step leaves just the restored background.
    const int step = opening ? k : steps - k;  // opening ends full, closing ends gone
    RestoreUnder();
    if (step == steps) {
      Compose(s);
    } else if (step > 0) {
      const Rect box = ExplodeStep(full, step, steps);
      s.Fill(box, ' ', Attr(Role::kText));
      if (framed_) DrawFrame(s, box, frameChars_, frameAttr_);
    }
    Delay(explodeDelay_);
  }
}

void Window::SaveUnder() {
  const CellScreen& s = Screen();
  savedRect_ = ClipToScreen(OuterRect());
  // Emptied before the test, so a window wholly off the screen has nothing to restore.
  under_.clear();
  if (IsEmpty(savedRect_)) return;
  for (int row = savedRect_.y1; row <= savedRect_.y2; ++row) {
    for (int col = savedRect_.x1; col <= savedRect_.x2; ++col) under_.push_back(s.At(col, row));
  }
}

void Window::RestoreUnder() const {
  CellScreen& s = Screen();
  size_t i = 0;
  // Walks the rectangle in the same row-by-row order as SaveUnder, which is what matches under_[i]
  // to its cell.
  for (int row = savedRect_.y1; row <= savedRect_.y2 && i < under_.size(); ++row) {
    for (int col = savedRect_.x1; col <= savedRect_.x2; ++col) s.PutCell(col, row, under_[i++]);
  }
}

void Window::ShowInterior(int row, int c1, int c2) const {
  if (!shown_ || c1 > c2) return;
  CellScreen& s = Screen();
  const int y = interior_.y1 + row - 1;
  for (int col = c1; col <= c2; ++col) s.PutCell(interior_.x1 + col - 1, y, CellAt(col, row));
  // Dividers drawn across the interior stay on top of the content.
  const Rect f = FrameRect();
  for (const Piece& p : pieces_) {
    if (f.y1 + p.dy == y) s.Write(f.x1 + p.dx, y, p.text, p.attr);
  }
}

}  // namespace kit
