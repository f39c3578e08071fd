/*
 * Checks the direct screen writes on a headless 80 x 25 screen: filling, runs of one character,
 * text colours and the reset. Colours and viewport are set beforehand and apply to the writes that
 * follow, so each test sets what it needs first.
 */
#include "dialogs/screen_ops.h"

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "support/headless_screen.h"

namespace dialogs {
namespace {

using kit::Cell;

TEST(FillScreen, EveryCellAndTheCursorOnTheLastRow) {
  testing_support::HeadlessScreen screen;
  FillScreen(0xB0, 7, 0);
  const kit::CellScreen& s = kit::Screen();
  for (int row = 1; row <= 25; ++row) {
    // ASSERT stops at the first wrong cell, where EXPECT could report all 2000.
    for (int col = 1; col <= 80; ++col) ASSERT_EQ(s.At(col, row), (Cell{0xB0, 0x07})) << col << "," << row;
  }
  EXPECT_EQ(s.CursorRow(), 25);
}

TEST(WriteCharRun, EndsInTheBottomRightCornerWithoutScrolling) {
  testing_support::HeadlessScreen screen;
  FillScreen(0xB0, 7, 0);
  kit::Screen().Write(1, 24, "row 24 stays", 0x1F);
  SetTextColours(14, 1);
  // Ten cells from column 71 end exactly at column 80; a scroll after the last one would move row
  // 24.
  WriteCharRun(71, 25, 10, 0xB1);
  const kit::CellScreen& s = kit::Screen();
  for (int col = 71; col <= 80; ++col) EXPECT_EQ(s.At(col, 25), (Cell{0xB1, 0x1E})) << col;
  EXPECT_EQ(s.At(70, 25), (Cell{0xB0, 0x07}));
  EXPECT_EQ(s.Text(24, 1, 12), "row 24 stays");
  EXPECT_EQ(s.At(1, 1), (Cell{0xB0, 0x07}));
}

TEST(WriteCharRun, CountsFromTheViewportAndWrapsInIt) {
  testing_support::HeadlessScreen screen;
  SetTextColours(0, 7);
  SetTextViewport({10, 5, 19, 6});
  // Column 9 of the viewport is screen column 18, so two characters fit up to 19 and two wrap to
  // columns 10 and 11 of row 6.
  WriteCharRun(9, 1, 4, 'x');
  ResetTextViewport();
  const kit::CellScreen& s = kit::Screen();
  EXPECT_EQ(s.Text(5, 18, 20), "xx ");
  EXPECT_EQ(s.Text(6, 9, 12), " xx ");
  EXPECT_EQ(s.At(18, 5).attr, 0x70);
}

TEST(SetTextColours, BlinkingFromSixteenAndEightBackgrounds) {
  SetTextColours(16 + 14, 1);
  // 30 is 14 plus the blink bit: 0x80 + 0x10 + 0x0E.
  EXPECT_EQ(TextAttr(), 0x9E);
  SetTextColours(15, 9);
  // Background 9 is cut to its low three bits, 1.
  EXPECT_EQ(TextAttr(), 0x1F);
}

TEST(ResetScreen, PlainGreyOnBlackAndTheNormalCursor) {
  testing_support::HeadlessScreen screen;
  FillScreen('#', 14, 4);
  SetTextViewport({2, 2, 5, 5});
  kit::Screen().SetCursorShape(kit::CursorShape::kHidden);
  ResetScreen();
  const kit::CellScreen& s = kit::Screen();
  EXPECT_EQ(s.At(1, 1), (Cell{' ', 0x07}));
  EXPECT_EQ(s.At(80, 25), (Cell{' ', 0x07}));
  EXPECT_EQ(s.GetCursorShape(), kit::CursorShape::kNormal);
  EXPECT_EQ(TextAttr(), 0x07);
  EXPECT_EQ(TextViewport(), (kit::Rect{1, 1, 80, 25}));
}

}  // namespace
}  // namespace dialogs
