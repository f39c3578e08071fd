#include "kit/frame.h"

namespace kit {

const FrameChars kSingleFrame = {0xDA, 0xC0, 0xBF, 0xD9, 0xC4, 0xC4, 0xB3, 0xB3};
const FrameChars kDoubleFrame = {0xC9, 0xC8, 0xBB, 0xBC, 0xCD, 0xCD, 0xBA, 0xBA};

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
