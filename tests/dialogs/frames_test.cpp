/*
 * Checks the frame decorations cell by cell: light and dark edges, close box, separator, button
 * column, move bar and sunken boxes. A test usually decorates a window first and draws it
 * afterwards, then compares characters and attributes on a headless screen. The frame lies one
 * cell outside the interior rectangle given to the window, so interior column c and row r are
 * screen column x1 + c - 1 and row y1 + r - 1. Characters are code page 437 line-drawing codes.
 * Mouse areas are tested through HotSpotAt, where 0 means none.
 */
#include "dialogs/frames.h"

#include <gtest/gtest.h>

#include "dialogs/dialog_setup.h"
#include "kit/kit.h"
#include "support/headless_screen.h"
#include "screen_probe.h"

namespace dialogs {
namespace {

using kit::Cell;

// The high digit is the background and the low one the foreground: bright white and black lines on
// the same light grey make the raised look.
constexpr uint8_t kLight = 0x7F, kDark = 0x70;

// The frame of (10, 5)-(19, 5) is (9, 4)-(20, 6).
TEST(Decorate3D, LightTopAndLeftDarkBottomAndRightOnAOneRowWindow) {
  testing_support::HeadlessScreen screen;
  kit::Window w({10, 5, 19, 5}, GreyPalette.colors);
  w.SetFramed(true);
  Decorate3D(w, GreyPalette);
  w.Draw();
  const kit::CellScreen& s = kit::Screen();
  EXPECT_EQ(s.At(9, 4), (Cell{0xDA, kLight}));
  EXPECT_EQ(s.At(15, 4), (Cell{0xC4, kLight}));
  // The corners where light meets dark are the ones to watch: the top right one belongs to the
  // dark edge, the bottom left one to the light edge.
  EXPECT_EQ(s.At(20, 4), (Cell{0xBF, kDark}));
  EXPECT_EQ(s.At(9, 5), (Cell{0xB3, kLight}));
  EXPECT_EQ(s.At(20, 5), (Cell{0xB3, kDark}));
  EXPECT_EQ(s.At(9, 6), (Cell{0xC0, kLight}));
  EXPECT_EQ(s.At(15, 6), (Cell{0xC4, kDark}));
  EXPECT_EQ(s.At(20, 6), (Cell{0xD9, kDark}));

  // The pieces move with the window and survive a redraw.
  w.MoveTo(30, 10);
  w.Redraw();
  // The move is 20 columns right and 5 rows down, so the frame is now (29, 9)-(40, 11), and its
  // old corner at (9, 6) must be blank again.
  EXPECT_EQ(s.At(29, 11), (Cell{0xC0, kLight}));
  EXPECT_EQ(s.At(40, 11), (Cell{0xD9, kDark}));
  EXPECT_EQ(s.At(9, 6), (Cell{' ', 0x07}));
}

// The three characters take columns 2 to 4 after the frame corner at column 9. Only the mark in
// the middle closes the window; the brackets are no hot spots.
TEST(AddCloseBox, BracketsMarkAndCloseHotSpot) {
  testing_support::HeadlessScreen screen;
  kit::Window w({10, 5, 30, 8}, GreyPalette.colors);
  Decorate3D(w, GreyPalette);
  AddCloseBox(w, GreyPalette);
  w.Draw();
  const kit::CellScreen& s = kit::Screen();
  EXPECT_EQ(s.At(11, 4), (Cell{'[', kLight}));
  EXPECT_EQ(s.At(12, 4), (Cell{0xFE, 0x7A}));
  EXPECT_EQ(s.At(13, 4), (Cell{']', kLight}));
  EXPECT_EQ(w.HotSpotAt(12, 4), kit::kHotClose);
  EXPECT_EQ(w.HotSpotAt(11, 4), 0);
}

// Interior row 3 is screen row 4 + 3 = 7. The left joint and the line are light, but the right
// joint takes the dark attribute of the edge it sits in.
TEST(AddSeparator, JoinsTheDarkRightEdge) {
  testing_support::HeadlessScreen screen;
  kit::Window w({10, 5, 19, 9}, BluePalette.colors);
  Decorate3D(w, BluePalette);
  AddSeparator(w, 3, BluePalette);
  w.Draw();
  w.WriteAt(1, 3, "content", 0x1E);  // the divider stays on top of what is written
  const kit::CellScreen& s = kit::Screen();
  EXPECT_EQ(s.At(9, 7), (Cell{0xC3, 0x19}));
  EXPECT_EQ(s.At(10, 7), (Cell{0xC4, 0x19}));
  EXPECT_EQ(s.At(19, 7), (Cell{0xC4, 0x19}));
  EXPECT_EQ(s.At(20, 7), (Cell{0xB4, 0x10}));
}

// The frame's left column is 3, so interior columns 59 and 61 fall on 62 and 64. Column 63 between
// them is blank in the top and bottom rows too, which makes the frame look like two separate
// panels.
TEST(AddButtonColumn, TwoPanelsWithANotchAndTheTitleOverTheFields) {
  testing_support::HeadlessScreen screen;
  kit::Dialog d({4, 8, 77, 18}, BluePalette.colors);  // frame columns 3 and 78
  Decorate3D(d, BluePalette);
  AddButtonColumn(d, " Tamlet File Settings ", 10, BluePalette);
  d.Draw();
  const kit::CellScreen& s = kit::Screen();
  // Lines at interior columns 59 (dark) and 61 (light): screen 62 and 64.
  EXPECT_EQ(s.At(62, 7), (Cell{0xBF, 0x10}));
  EXPECT_EQ(s.At(63, 7), (Cell{' ', 0x10}));
  EXPECT_EQ(s.At(64, 7), (Cell{0xDA, 0x19}));
  EXPECT_EQ(s.At(62, 12), (Cell{0xB3, 0x10}));
  EXPECT_EQ(s.At(64, 12), (Cell{0xB3, 0x19}));
  EXPECT_EQ(s.At(62, 19), (Cell{0xD9, 0x10}));
  EXPECT_EQ(s.At(63, 19), (Cell{' ', 0x10}));
  EXPECT_EQ(s.At(64, 19), (Cell{0xC0, 0x19}));
  // ((78 - 3 - 16) div 2) - (22 div 2) = 18 columns right of the corner.
  EXPECT_EQ(s.Text(7, 21, 42), " Tamlet File Settings ");
  EXPECT_EQ(s.At(21, 7).attr, 0x1F);
}

// The bar is the top frame row without its corners, here columns 10 to 19 of row 4.
TEST(AddMoveBar, DragsTheWindowBetweenRowTwoAndTheSecondLastRow) {
  testing_support::HeadlessScreen screen;
  kit::Window w({10, 5, 19, 6}, GreyPalette.colors);
  Decorate3D(w, GreyPalette);
  AddMoveBar(w);
  w.Draw();
  EXPECT_EQ(w.HotSpotAt(9, 4), 0);  // not the corners
  EXPECT_EQ(w.HotSpotAt(10, 4), kit::kHotMove);
  EXPECT_EQ(w.HotSpotAt(19, 4), kit::kHotMove);
  EXPECT_EQ(w.HotSpotAt(20, 4), 0);

  // A drag needs the button press on the bar first, since the window moves by the distance from
  // there.
  w.HandleFrameMouse(kit::Event::Mouse(kit::EventType::kMouseDown, 12, 4));
  w.HandleFrameMouse(kit::Event::Mouse(kit::EventType::kMouseDrag, 12, 1));
  EXPECT_EQ(w.FrameRect().y1, 2);
  // The frame is four rows high (4 to 7). Following the mouse to row 25 would put its bottom at
  // row 28, so it stops with the bottom at 24.
  w.HandleFrameMouse(kit::Event::Mouse(kit::EventType::kMouseDrag, 12, 25));
  EXPECT_EQ(w.FrameRect().y2, 24);
}

TEST(Draw3DBox, SunkenWhenTheAttributesAreExchanged) {
  testing_support::HeadlessScreen screen;
  kit::Window w({10, 5, 30, 12}, GreyPalette.colors);
  w.Draw();
  // Interior (2, 2)-(8, 5) becomes screen (11, 6)-(17, 9). The first attribute goes to the top and
  // left, the second to the bottom and right; with the dark one first the box looks pressed in.
  Draw3DBox(w, 2, 2, 8, 5, 0x70, 0x7F);
  const kit::CellScreen& s = kit::Screen();  // interior (c, r) is screen (c + 9, r + 4)
  EXPECT_EQ(s.At(11, 6), (Cell{0xDA, 0x70}));
  EXPECT_EQ(s.At(14, 6), (Cell{0xC4, 0x70}));
  EXPECT_EQ(s.At(17, 6), (Cell{0xBF, 0x7F}));
  EXPECT_EQ(s.At(11, 7), (Cell{0xB3, 0x70}));
  EXPECT_EQ(s.At(14, 7), (Cell{' ', 0x70}));
  EXPECT_EQ(s.At(17, 7), (Cell{0xB3, 0x7F}));
  EXPECT_EQ(s.At(11, 9), (Cell{0xC0, 0x70}));
  EXPECT_EQ(s.At(14, 9), (Cell{0xC4, 0x7F}));
  EXPECT_EQ(s.At(17, 9), (Cell{0xD9, 0x7F}));
}

// The given attribute replaces the palette's text colour, while the frame still comes from the
// palette. The sunken palette has 0x70 at the top left and 0x7F at the bottom right, the reverse
// of the grey one.
TEST(InitRawWindow, TheTextAttributeTheShadowAndTheSunkenFrame) {
  testing_support::HeadlessScreen screen;
  kit::Window w({20, 10, 61, 10}, SunkenGreyPalette.colors);
  InitRawWindow(w, 0x4F, true, SunkenGreyPalette);
  w.Draw();
  const kit::CellScreen& s = kit::Screen();
  EXPECT_EQ(w.Attr(kit::Role::kText), 0x4F);
  EXPECT_EQ(s.At(30, 10), (Cell{' ', 0x4F}));
  EXPECT_EQ(s.At(19, 9), (Cell{0xDA, 0x70}));  // light edge of the sunken palette
  EXPECT_EQ(s.At(62, 11), (Cell{0xD9, 0x7F}));
  EXPECT_EQ(s.At(63, 10).attr, 0x08);          // shadow
  EXPECT_EQ(s.At(30, 12).attr, 0x08);
}

TEST(InitRawWindowDeathTest, AWindowTheKitCouldNotMakeEndsTheProgram) {
  // The failing status is set before InitRawWindow, which has to end the process with code 1. The
  // queued Enter answers the error box; without it the child would have no input to go on with.
  EXPECT_EXIT(
      {
        dialogs_test::ScreenProbe& p = dialogs_test::UseProbe();
        p.PrintScreens();
        p.Press(kit::Key::kEnter);
        kit::Window w({20, 10, 61, 10}, GreyPalette.colors);
        w.SetStatus(kit::kStatusNoMemory);
        InitRawWindow(w, 0x70, true, GreyPalette);
      },
      testing::ExitedWithCode(1), "Failed to initialize Raw Window\\.");
}

}  // namespace
}  // namespace dialogs
