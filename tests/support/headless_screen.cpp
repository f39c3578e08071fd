/*
 * Tests read and fill the one screen behind kit::Screen(), with columns and rows counted from 1.
 * HeadlessScreen installs the backend and its destructor shuts the kit down, so the other helpers
 * belong within its lifetime. Searches run on code page 437 bytes, so FindText converts its needle
 * first.
 */
#include "support/headless_screen.h"

#include <cstdio>

#include "dos/cp437.h"
#include "kit/backend/cell_screen.h"
#include "kit/backend/screen_glyphs.h"
#include "kit/kit.h"

namespace kit {

void PrintTo(const Cell& c, std::ostream* os) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X/%02X", c.ch, c.attr);
  *os << text;
}

void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ")";
}

}  // namespace kit

namespace testing_support {

HeadlessScreen::HeadlessScreen() : backend_(&kit::UseHeadless()) {}

HeadlessScreen::~HeadlessScreen() { kit::ShutdownKit(); }

std::string RowText(int row) { return kit::Screen().Utf8Row(row); }

std::string RowText(int row, int c1, int c2) { return kit::ScreenGlyphsUtf8(kit::Screen().Text(row, c1, c2)); }

uint8_t CharAt(int col, int row) { return kit::Screen().At(col, row).ch; }

uint8_t AttrAt(int col, int row) { return kit::Screen().At(col, row).attr; }

void FillPattern() {
  for (int row = 1; row <= kit::kScreenRows; ++row) {
    for (int col = 1; col <= kit::kScreenCols; ++col) {
      // A step right moves the letter by 3 and the attribute by 1, a step down by 1 and 11. Cell
      // (1,1) gets 'e' and 0x0C; the mask keeps bit 7 clear.
      kit::Screen().Put(col, row, static_cast<uint8_t>('a' + (col * 3 + row) % 26),
                        static_cast<uint8_t>((col + row * 11) & 0x7F));
    }
  }
}

std::vector<kit::Cell> AllCells() {
  std::vector<kit::Cell> cells;
  for (int row = 1; row <= kit::kScreenRows; ++row) {
    for (int col = 1; col <= kit::kScreenCols; ++col) cells.push_back(kit::Screen().At(col, row));
  }
  return cells;
}

std::string Snapshot() {
  std::string out;
  for (int row = 1; row <= kit::kScreenRows; ++row) {
    std::string line = RowText(row);
    // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    if (row > 1) out += '\n';
    out += line;
  }
  return out;
}

std::optional<ScreenPos> FindText(std::string_view utf8, const kit::CellScreen& screen) {
  const std::string needle = Utf8ToCp437(utf8);
  for (int row = 1; row <= kit::kScreenRows; ++row) {
    // One byte is one column here, so offset 4 means column 5.
    const size_t at = screen.Text(row).find(needle);
    if (at != std::string::npos) return ScreenPos{static_cast<int>(at) + 1, row};
  }
  return std::nullopt;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    char32_t u = 0;
    if (!dos::DecodeUtf8(utf8, &i, &u)) {
      out += '?';
      continue;
    }
    // A lookup result of 0 means no equivalent, except for U+0000 itself.
    const uint8_t c = u < 0x20 ? static_cast<uint8_t>(u) : kit::UnicodeToCp437(u);
    out += static_cast<char>(c != 0 || u == 0 ? c : '?');
  }
  return out;
}

}  // namespace testing_support
