/*
 * Builds window decorations out of small pieces laid over one another, so the effects depend on
 * order: a whole edge goes down in one shade and its exceptions are painted over it afterwards.
 * Decorate3D belongs first, since the other pieces go on top of its frame. Offsets given to
 * AddFramePiece count from 0 at the frame's top-left corner, whereas Draw3DBox writes straight
 * into interior cells.
 */
#include "dialogs/frames.h"

#include "kit/backend/geometry.h"
#include "kit/box_glyphs.h"

namespace dialogs {
namespace {

using kit::kBottomLeft, kit::kBottomRight, kit::kHorizontal, kit::kTeeDown, kit::kTeeLeft,
    kit::kTeeRight, kit::kTeeUp, kit::kTopLeft, kit::kTopRight, kit::kVertical;
constexpr char kCloseMark = '\xFE';

// The width has to be at least 1, as front and back of an empty string are undefined; at width 1
// the last character replaces the first.
std::string Run(char first, char middle, char last, int width) {
  std::string s(static_cast<size_t>(width), middle);
  s.front() = first;
  s.back() = last;
  return s;
}

// A vertical line of one character per frame row, from top edge to bottom edge.
void AddVertical(kit::Window& w, int dx, char top, char bottom, uint8_t attr) {
  const int height = w.FrameRect().Height();
  for (int dy = 0; dy < height; ++dy) {
    const char c = dy == 0 ? top : dy == height - 1 ? bottom : kVertical;
    w.AddFramePiece(dx, dy, std::string(1, c), attr);
  }
}

}  // namespace

void Decorate3D(kit::Window& window, const DialogPalette& palette) {
  const uint8_t light = palette.lightEdge.Attr(), dark = palette.darkEdge.Attr();
  window.SetFrameChars(kit::kSingleFrame);
  window.SetFrameAttr(light);
  const kit::Rect f = window.FrameRect();
  const int right = f.Width() - 1, bottom = f.Height() - 1;
  // The bottom edge goes dark as a whole, over the light frame; the final piece then gives the
  // bottom-left corner back to the light side.
  window.AddFramePiece(0, bottom, Run(kBottomLeft, kHorizontal, kBottomRight, f.Width()), dark);
  AddVertical(window, right, kTopRight, kBottomRight, dark);
  window.AddFramePiece(0, bottom, std::string(1, kBottomLeft), light);
}

void AddCloseBox(kit::Window& window, const DialogPalette& palette) {
  window.AddFramePiece(2, 0, "[ ]", palette.lightEdge.Attr());
  window.AddFramePiece(3, 0, std::string(1, kCloseMark), palette.closeBox.Attr());
  window.AddHotSpot(3, 0, 1, kit::kHotClose);
}

// The separator takes the frame colour, which the 3-D frame has made the
// light edge.
void AddSeparator(kit::Window& window, int row, const DialogPalette& palette) {
  const int width = window.FrameRect().Width();
  window.AddFramePiece(0, row, Run(kTeeRight, kHorizontal, kTeeLeft, width),
                       palette.lightEdge.Attr());
  // Repaints just the right-hand tee, which would otherwise break the dark right edge with a light
  // cell.
  window.AddFramePiece(width - 1, row, std::string(1, kTeeLeft), palette.darkEdge.Attr());
}

void AddButtonColumn(kit::Dialog& dialog, const std::string& title, int buttonWidth,
                     const DialogPalette& palette) {
  const uint8_t light = palette.lightEdge.Attr(), dark = palette.darkEdge.Attr();
  const kit::Rect f = dialog.FrameRect();
  // One less than the frame width, so it is the offset of the right edge. With span 59 and
  // buttonWidth 10 the dark line stands at 43 and the light one at 45, leaving 46 to 58 for the
  // buttons; a 10-character title starts at (59 - 16) / 2 - 5 = 16.
  const int span = f.x2 - f.x1;  // R - L
  const int titleDx = (span - (buttonWidth + 6)) / 2 - static_cast<int>(title.size()) / 2;
  dialog.AddFramePiece(titleDx, 0, title, palette.Attr(kit::Role::kTitle));

  const int darkDx = span - 6 - buttonWidth, lightDx = span - 4 - buttonWidth;
  const int bottom = f.Height() - 1;
  AddVertical(dialog, lightDx, kTeeDown, kTeeUp, light);
  AddVertical(dialog, darkDx, kTeeDown, kTeeUp, dark);
  // Corners replace the tees AddVertical left at both ends, and the blank cuts the frame between
  // the two lines, so the panels look like separate boxes.
  dialog.AddFramePiece(darkDx, 0, std::string(1, kTopRight) + ' ', dark);
  dialog.AddFramePiece(lightDx, 0, std::string(1, kTopLeft), light);
  dialog.AddFramePiece(darkDx, bottom, std::string(1, kBottomRight) + ' ', dark);
  dialog.AddFramePiece(lightDx, bottom, std::string(1, kBottomLeft), light);
}

void AddMoveBar(kit::Window& window) {
  window.AddHotSpot(1, 0, window.FrameRect().Width() - 2, kit::kHotMove);
  window.SetMoveLimits(2, kit::kScreenRows - 1);
}

void Draw3DBox(kit::Window& window, int left, int top, int right, int bottom, uint8_t light,
               uint8_t dark) {
  const int width = right - left + 1;
  for (int row = top; row <= bottom; ++row) window.WriteAt(left, row, std::string(width, ' '), light);
  if (width < 2 || bottom <= top) return;  // too small for edges: a plain fill
  window.WriteAt(left, top, std::string(1, kTopLeft) + std::string(width - 2, kHorizontal), light);
  window.WriteAt(right, top, std::string(1, kTopRight), dark);
  for (int row = top + 1; row < bottom; ++row) {
    window.WriteAt(left, row, std::string(1, kVertical), light);
    window.WriteAt(right, row, std::string(1, kVertical), dark);
  }
  window.WriteAt(left, bottom, std::string(1, kBottomLeft), light);
  window.WriteAt(left + 1, bottom, std::string(width - 2, kHorizontal) + kBottomRight, dark);
}

}  // namespace dialogs
