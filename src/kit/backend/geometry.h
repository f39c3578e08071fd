// Screen coordinates: 1-based columns and rows, rectangles inclusive.
#pragma once

namespace kit {

constexpr int kScreenCols = 80;
constexpr int kScreenRows = 25;

// One cell: a column and a row.
struct Point {
  int col = 1, row = 1;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int x1 = 1, y1 = 1, x2 = 1, y2 = 1;  // inclusive corners
  int Width() const { return x2 - x1 + 1; }
  int Height() const { return y2 - y1 + 1; }
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  bool operator==(const Rect&) const = default;
};

}  // namespace kit
