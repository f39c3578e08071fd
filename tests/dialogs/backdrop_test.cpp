/*
 * Checks the patterned backdrop and the about box by the characters and attributes they leave on
 * the screen. The backdrop tests draw a window on a headless screen and read kit::Screen()
 * directly. AboutBox waits for input itself, so its keys are queued in a probe before the call,
 * and the cells are read afterwards from the screen the probe kept at the last event. At takes
 * column, then row, counted from 1; Text takes a row and a column range.
 */
#include "dialogs/backdrop.h"

#include <gtest/gtest.h>

#include "dialogs/palettes.h"
#include "kit/kit.h"
#include "support/headless_screen.h"
#include "screen_probe.h"

namespace dialogs {
namespace {

using testing_support::FindText;
using testing_support::ScreenPos;
using dialogs_test::UseProbe;
using kit::Cell;

// The 76 pattern characters of interior row r (screen row r + 1, from column 3).
std::string PatternOf(int r) { return kit::Screen().Text(r + 1, 3, 78); }

// Row r starts (r - 1) mod 8 characters into this eight-character text: row 9 is back at 'A' (8
// mod 8 = 0), and row 23 starts at 'G' (22 mod 8 = 6).
TEST(InitBackdrop, EachRowOneCharacterFurtherIntoTheText) {
  testing_support::HeadlessScreen screen;
  kit::Window w(kBackdropInterior, BackdropPalette.colors);
  InitBackdrop(w, "ABCDEFGH", false);
  EXPECT_EQ(PatternOf(1).substr(0, 17), "ABCDEFGHABCDEFGHA");
  EXPECT_EQ(PatternOf(2).substr(0, 9), "BCDEFGHAB");
  EXPECT_EQ(PatternOf(9).substr(0, 8), "ABCDEFGH");
  EXPECT_EQ(PatternOf(23).substr(0, 8), "GHABCDEF");
  EXPECT_EQ(kit::Screen().At(3, 2).attr, 0x08);
  EXPECT_EQ(kit::Screen().At(2, 2), (Cell{' ', 0x07}));   // interior column 1 stays blank
  EXPECT_EQ(kit::Screen().At(79, 2), (Cell{' ', 0x07}));  // and column 78
}

// Here the start moves backwards through the text: row 4 begins three characters before its end,
// at the 't', and then runs through the two blanks into the next copy.
TEST(InitBackdrop, ReverseStartsEachRowOneCharacterEarlier) {
  testing_support::HeadlessScreen screen;
  kit::Window w(kBackdropInterior, BackdropPalette.colors);
  InitBackdrop(w, "Tamlet  ", true);
  EXPECT_EQ(PatternOf(1).substr(0, 10), "Tamlet  Ta");
  EXPECT_EQ(PatternOf(2).substr(0, 10), " Tamlet  T");
  EXPECT_EQ(PatternOf(3).substr(0, 10), "  Tamlet  ");
  EXPECT_EQ(PatternOf(4).substr(0, 10), "t  Tamlet ");
  // Whatever the text, a row without its first character must equal the row above without its
  // last, which covers all 76 columns and not just the prefixes above.
  for (int r = 2; r <= 23; ++r) EXPECT_EQ(PatternOf(r).substr(1), PatternOf(r - 1).substr(0, 75)) << r;
}

// The interior leaves one cell on each side for the frame, which therefore uses the outermost
// cells of the 80 by 25 screen. The left corners have the lighter 0x07; the right side and the
// bottom have 0x08.
TEST(InitBackdrop, ItsFrameRunsAlongTheScreenEdges) {
  testing_support::HeadlessScreen screen;
  kit::Window w(kBackdropInterior, BackdropPalette.colors);
  InitBackdrop(w, "Tamlet  ", true);
  const kit::CellScreen& s = kit::Screen();
  EXPECT_EQ(s.At(1, 1), (Cell{0xDA, 0x07}));
  EXPECT_EQ(s.At(1, 25), (Cell{0xC0, 0x07}));
  EXPECT_EQ(s.At(80, 1), (Cell{0xBF, 0x08}));
  EXPECT_EQ(s.At(80, 12), (Cell{0xB3, 0x08}));
  EXPECT_EQ(s.At(40, 25), (Cell{0xC4, 0x08}));
  EXPECT_EQ(s.At(80, 25), (Cell{0xD9, 0x08}));
}

TEST(AboutBox, ProductVersionMakerAndOk) {
  dialogs_test::ScreenProbe& p = UseProbe();
  // Tab and Enter together must close the box; a key left over would show in Pending().
  p.Press(kit::Key::kTab).Press(kit::Key::kEnter);
  AboutBox("Tamlet", "Version 1.00", 3);
  EXPECT_EQ(p.Pending(), 0u);
  const kit::CellScreen& s = p.AtLastEvent();  // interior (21, 6)-(60, 19)
  EXPECT_EQ(FindText("Tamlet", s).value().row, 6);
  // Centred in the 40 columns after frame column 20: (40 - 6) / 2 = 17 blanks, so the name starts
  // at column 38.
  EXPECT_EQ(FindText("Tamlet", s).value().col, 20 + (40 - 6) / 2 + 1);
  EXPECT_EQ(FindText("Version 1.00", s).value().row, 7);
  EXPECT_EQ(s.At(FindText("Tamlet", s).value().col, 6).attr, 0x1E);
  EXPECT_EQ(s.At(20, 8), (Cell{0xC3, 0x19}));
  EXPECT_EQ(s.At(61, 8), (Cell{0xB4, 0x10}));
  EXPECT_EQ(s.At(20, 16).ch, 0xC3);
  // The rows between the two separators (8 and 16) must each hold some text. The ASSERT comes
  // before first is used as a column, since npos would give no valid cell.
  for (int row = 9; row <= 15; ++row) {
    const std::string line = s.Text(row, 21, 60);
    const size_t first = line.find_first_not_of(' ');
    ASSERT_NE(first, std::string::npos) << row;
    EXPECT_EQ(s.At(21 + static_cast<int>(first), row).attr, 0x1F) << row;
  }
  EXPECT_EQ(s.Text(18, 37, 44), "   Ok   ");
  EXPECT_GT(p.SleptMs(), 0u);

  // Esc must end the box too; the check is that the call returns.
  UseProbe().Press(kit::Key::kEsc);
  AboutBox("Tamlet", "Version 1.00", 3);
}

}  // namespace
}  // namespace dialogs
