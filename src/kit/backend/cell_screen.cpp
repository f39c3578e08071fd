/*
 * Keeps the screen as one flat array, row after row, behind a bounds check, so callers may draw
 * partly or wholly off the screen. Put, Write and Fill end in PutCell, SetAttr checks for itself,
 * and the text functions read through At.
 */
#include "kit/backend/cell_screen.h"

#include "kit/backend/screen_glyphs.h"

namespace kit {
namespace {

bool OnScreen(int col, int row) {
  return col >= 1 && col <= kScreenCols && row >= 1 && row <= kScreenRows;
}

// Valid only after OnScreen: (1, 1) gives 0 and (80, 25) gives 24 * 80 + 79 = 1999, the last cell.
int Index(int col, int row) { return (row - 1) * kScreenCols + (col - 1); }

}  // namespace

CellScreen::CellScreen() { cells_.fill(Cell{}); }

Cell CellScreen::At(int col, int row) const {
  return OnScreen(col, row) ? cells_[Index(col, row)] : Cell{};
}

void CellScreen::Put(int col, int row, uint8_t ch, uint8_t attr) { PutCell(col, row, {ch, attr}); }

void CellScreen::PutCell(int col, int row, Cell cell) {
  if (OnScreen(col, row)) cells_[Index(col, row)] = cell;
}

void CellScreen::SetAttr(int col, int row, uint8_t attr) {
  if (OnScreen(col, row)) cells_[Index(col, row)].attr = attr;
}

void CellScreen::Write(int col, int row, std::string_view text, uint8_t attr) {
  for (char c : text) {
    // Columns left of the screen are still counted, so text written at column -1 shows from its
    // third character.
    if (col > kScreenCols) break;
    Put(col++, row, static_cast<uint8_t>(c), attr);
  }
}

void CellScreen::Fill(const Rect& r, uint8_t ch, uint8_t attr) {
  for (int row = r.y1; row <= r.y2; ++row) {
    for (int col = r.x1; col <= r.x2; ++col) Put(col, row, ch, attr);
  }
}

std::string CellScreen::Text(int row, int c1, int c2) const {
  std::string out;
  for (int col = c1; col <= c2; ++col) out += static_cast<char>(At(col, row).ch);
  return out;
}

std::string CellScreen::Utf8Row(int row) const {
  std::string text = Text(row);
  // A NUL cell shows as a blank, as on the PC screen.
  for (char& c : text) {
    if (c == '\0') c = ' ';
  }
  return ScreenGlyphsUtf8(text);
}

}  // namespace kit
