// The help window's frame: title, close box, zoom arrow, resize corner and
// scroll bars, rebuilt with every paint; zoom and resize.
#include "kit/help_window.h"

#include <algorithm>

#include "kit/kit.h"

namespace kit {
namespace {

// The interior of a zoomed window: its frame on the edges of the rows shown.
Rect FullScreen(int rows) { return {2, 2, kScreenCols - 1, rows - 1}; }
constexpr int kMinCols = 20, kMinRows = 3;  // room for the frame's marks and a scroll bar
constexpr size_t kTitleRoom = 58;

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
  if (key == Key::kNone) return;
  if (const std::optional<View> to = MoveView(key, view_)) SetView(*to);
}

void HelpWindow::ToggleZoom() {
  zoomed_ = !zoomed_;
  if (zoomed_) unzoomed_ = Interior();
  ResizeKeepingView(zoomed_ ? FullScreen(ScreenRows()) : unzoomed_);
}

void HelpWindow::ResizeTo(int col, int row) {
  Rect r = Interior();
  r.x2 = std::max(r.x1 + kMinCols - 1, std::min(col - 1, kScreenCols - 1));
  r.y2 = std::max(r.y1 + kMinRows - 1, std::min(row - 1, ScreenRows() - 1));
  if (r == Interior()) return;
  zoomed_ = false;
  ResizeKeepingView(r);
}

void HelpWindow::ResizeKeepingView(const Rect& interior) {
  Resize(interior);
  if (shown_ == 0) SelectEntry(current_);
  if (shown_ > 0) SetView(view_);
}

// Zoomed, it fills the rows shown whatever their number.
void HelpWindow::FitRows(int rows) {
  if (zoomed_) {
    ResizeKeepingView(FullScreen(rows));
  } else {
    Window::FitRows(rows);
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

}  // namespace kit
