// Screen tests: the headless backend on a cleared screen, and readers of the
// cells. Texts given to and returned by these helpers are UTF-8; the screen
// holds code page 437.
#pragma once
#include <cstdint>
#include <ostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "kit/backend/cell_screen.h"
#include "kit/backend/headless_backend.h"
#include "kit/kit.h"

namespace kit {
// Failure messages show a cell as its byte and attribute, a rectangle as its corners.
void PrintTo(const Cell& c, std::ostream* os);
void PrintTo(const Rect& r, std::ostream* os);
}  // namespace kit

namespace testing_support {

// Installs a fresh headless backend and clears the screen for its lifetime.
class HeadlessScreen {
 public:
  HeadlessScreen();
  ~HeadlessScreen();
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;

  kit::HeadlessBackend& Script() { return *backend_; }

 private:
  kit::HeadlessBackend* backend_;
};

// Fixture form; combine with TempDrive as a member when a test needs files.
class ScreenTest : public ::testing::Test {
 protected:
  kit::HeadlessBackend& Script() { return screen_.Script(); }
  HeadlessScreen screen_;
};

struct ScreenPos {
  int col, row;
  bool operator==(const ScreenPos&) const = default;
};

std::string RowText(int row);                  // all 80 columns
std::string RowText(int row, int c1, int c2);  // columns c1..c2
uint8_t CharAt(int col, int row);              // the CP437 byte
uint8_t AttrAt(int col, int row);
// Every cell, row by row: compare two of these for an exact restore.
std::vector<kit::Cell> AllCells();
// Fills the screen so that every cell differs from its neighbours: a cell
// restored from the wrong place shows.
void FillPattern();
// The 25 rows joined by '\n', trailing blanks of each row removed.
std::string Snapshot();
// Top-most, left-most place where the text stands on one row of the screen,
// or of a copy of it kept earlier (such as a probe's screen at an event).
std::optional<ScreenPos> FindText(std::string_view utf8, const kit::CellScreen& screen = kit::Screen());
// The CP437 bytes of a UTF-8 text ('?' for what code page 437 lacks).
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace testing_support
