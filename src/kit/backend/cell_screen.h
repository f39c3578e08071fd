// The 80 x 25 cell array that every piece of the kit draws into. A cell is a
// code page 437 byte and a PC attribute (background * 16 + foreground; bit 7
// is a bright background). Nothing writes to the terminal directly.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kit/backend/geometry.h"

namespace kit {

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

enum class CursorShape { kNormal, kHidden };

class CellScreen {
 public:
  CellScreen();

  // Out-of-range cells are ignored on write and read as a blank.
  Cell At(int col, int row) const;
  void Put(int col, int row, uint8_t ch, uint8_t attr);
  void PutCell(int col, int row, Cell cell);
  void SetAttr(int col, int row, uint8_t attr);  // character kept (shadows)
  // Writes text from (col, row), clipped at the right edge; no wrapping.
  void Write(int col, int row, std::string_view text, uint8_t attr);
  void Fill(const Rect& r, uint8_t ch, uint8_t attr);
  void Clear(uint8_t attr = 0x07) { Fill({1, 1, kScreenCols, kScreenRows}, ' ', attr); }

  // CP437 text of cols [c1, c2] of a row; Utf8Row renders the whole row for
  // snapshots and terminal output.
  std::string Text(int row, int c1 = 1, int c2 = kScreenCols) const;
  std::string Utf8Row(int row) const;

  void SetCursor(int col, int row) { cursorCol_ = col; cursorRow_ = row; }
  int CursorCol() const { return cursorCol_; }
  int CursorRow() const { return cursorRow_; }
  void SetCursorShape(CursorShape s) { cursorShape_ = s; }
  CursorShape GetCursorShape() const { return cursorShape_; }

 private:
  std::array<Cell, kScreenCols * kScreenRows> cells_;
  int cursorCol_ = 1, cursorRow_ = 1;
  CursorShape cursorShape_ = CursorShape::kNormal;
};

}  // namespace kit
