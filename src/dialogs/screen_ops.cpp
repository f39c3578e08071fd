/*
 * Fills, clears and writes runs of cells straight into the kit's screen, using one colour
 * attribute and one viewport kept for the whole process. The setters only change that state; the
 * writing routines read it when they put cells. Colours and viewport therefore have to be set
 * before the write they are meant for.
 */
#include "dialogs/screen_ops.h"

#include <algorithm>

#include "kit/kit.h"

namespace dialogs {
namespace {

constexpr kit::Rect kWholeScreen{1, 1, kit::kScreenCols, kit::kScreenRows};

struct PlainWrite {
  uint8_t attr = 0x07;
  kit::Rect viewport = kWholeScreen;
};

PlainWrite& State() {
  static PlainWrite state;
  return state;
}

}  // namespace

void FillScreen(uint8_t ch, uint8_t foreground, uint8_t background) {
  SetTextColours(foreground, background);
  ResetTextViewport();
  kit::Screen().Fill(kWholeScreen, ch, State().attr);
  kit::Screen().SetCursor(1, kit::kScreenRows);
}

void ResetScreen() {
  ResetTextViewport();
  SetTextColours(7, 0);
  kit::CellScreen& s = kit::Screen();
  s.SetCursorShape(kit::CursorShape::kNormal);
  s.Clear(State().attr);
  s.SetCursor(1, 1);
}

void SetTextColours(uint8_t foreground, uint8_t background) {
  // Foreground 20 on background 1 gives 0x80 | 0x10 | 0x04 = 0x94.
  const uint8_t blink = foreground >= 16 ? 0x80 : 0x00;
  State().attr = static_cast<uint8_t>(blink | (background & 0x07) << 4 | (foreground & 0x0F));
}

uint8_t TextAttr() { return State().attr; }

void SetTextViewport(const kit::Rect& r) { State().viewport = r; }
void ResetTextViewport() { State().viewport = kWholeScreen; }
const kit::Rect& TextViewport() { return State().viewport; }

// Cells are written directly, so a run that ends in the last cell of the
// viewport never scrolls it.
void WriteCharRun(int col, int row, int count, uint8_t ch) {
  const kit::Rect& v = State().viewport;
  kit::CellScreen& s = kit::Screen();
  int x = v.x1 + col - 1, y = v.y1 + row - 1;
  for (int i = 0; i < count && y <= v.y2; ++i) {
    s.Put(x, y, ch, State().attr);
    if (++x > v.x2) {
      x = v.x1;
      ++y;
    }
  }
  // A run that fills the last cell leaves y at v.y2 + 1; the clamp keeps the cursor on the bottom
  // row.
  s.SetCursor(std::min(x, v.x2), std::min(y, v.y2));
}

}  // namespace dialogs
