/*
 * Draws a box on the cell screen from one of two character sets, single or double line. The sets
 * are filled by position, so their order must match the fields of FrameChars.
 */
#include "kit/frame.h"

#include "kit/box_glyphs.h"

namespace kit {

const FrameChars kSingleFrame = {kTopLeft, kBottomLeft, kTopRight, kBottomRight,
                                  kHorizontal, kHorizontal, kVertical, kVertical};
const FrameChars kDoubleFrame = {kDoubleTopLeft, kDoubleBottomLeft, kDoubleTopRight,
                                  kDoubleBottomRight, kDoubleHorizontal, kDoubleHorizontal,
                                  kDoubleVertical, kDoubleVertical};

// Both corners of `r` are inclusive. The loops leave the four corner cells out, and those are put
// last.
void DrawFrame(CellScreen& s, const Rect& r, const FrameChars& f, uint8_t attr) {
  for (int col = r.x1 + 1; col < r.x2; ++col) {
    s.Put(col, r.y1, f.top, attr);
    s.Put(col, r.y2, f.bottom, attr);
  }
  for (int row = r.y1 + 1; row < r.y2; ++row) {
    s.Put(r.x1, row, f.left, attr);
    s.Put(r.x2, row, f.right, attr);
  }
  s.Put(r.x1, r.y1, f.topLeft, attr);
  s.Put(r.x1, r.y2, f.bottomLeft, attr);
  s.Put(r.x2, r.y1, f.topRight, attr);
  s.Put(r.x2, r.y2, f.bottomRight, attr);
}

}  // namespace kit
