// The help window's topic index: topic names in columns, one highlighted.
#include "kit/help_window.h"

#include <algorithm>

namespace kit {

// The two extra cells are the blanks PaintIndex writes before and after each name.
int HelpWindow::IndexColumnWidth() const { return file_.Header().nameWidth + 2; }

// At least one column, as the row calculations divide by this. Names 20 wide give columns of 22,
// so 76 cells hold 3.
int HelpWindow::IndexColumns() const { return std::max(1, Cols() / IndexColumnWidth()); }

void HelpWindow::SelectEntry(int entry) {
  const int n = IndexCount(), columns = IndexColumns();
  // An empty index gives entry 0, so callers still compare with IndexCount() before using it.
  current_ = std::clamp(entry, 0, std::max(0, n - 1));
  // Rows are rounded up: 10 entries in 3 columns make (10 + 2) / 3 = 4 rows.
  const int row = current_ / columns, rows = (n + columns - 1) / columns;
  if (row < view_.top) view_.top = row;
  if (row >= view_.top + Rows()) view_.top = row - Rows() + 1;
  // After a resize the old top may lie too far down; this pulls it back so the last rows fill the
  // window.
  view_.top = std::clamp(view_.top, 0, std::max(0, rows - Rows()));
}

void HelpWindow::IndexKey(Key key) {
  const int n = IndexCount(), columns = IndexColumns(), page = Rows() * columns;
  if (n == 0) return;
  int to = current_;
  switch (key) {
    // Tab wraps round at both ends, while the arrow and page keys stop there because SelectEntry
    // clamps.
    case Key::kTab: to = (current_ + 1) % n; break;
    case Key::kShiftTab: to = (current_ + n - 1) % n; break;
    case Key::kRight: to = current_ + 1; break;
    case Key::kLeft: to = current_ - 1; break;
    // Without the test, Down in the last row would be clamped to the last entry and so move
    // sideways.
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

void HelpWindow::PaintIndex() {
  const size_t nameWidth = file_.Header().nameWidth;
  const int width = IndexColumnWidth(), columns = IndexColumns(), n = IndexCount();
  for (int row = 1; row <= Rows(); ++row) {
    for (int column = 0; column < columns; ++column) {
      // Entries run row by row: with 3 columns and top 2, the first cell shows entry 6.
      const int entry = (view_.top + row - 1) * columns + column;
      // Entries only increase from here on, so the whole painting is done.
      if (entry >= n) return;
      std::string name = file_.TopicName(file_.Index()[static_cast<size_t>(entry)]);
      // Padding gives each entry the same highlighted width; a longer name is cut to fit its
      // column.
      name.resize(nameWidth, ' ');
      WriteAt(column * width + 1, row, " " + name + " ",
              Attr(entry == current_ ? Role::kSelXref : Role::kXref));
    }
  }
}

}  // namespace kit
