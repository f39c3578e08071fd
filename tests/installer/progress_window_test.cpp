/*
 * Checks the copying progress window cell by cell on a headless screen, and how often it reaches
 * the terminal. Tests using the ScreenTest fixture read characters, colours and positions after
 * Draw, ShowProgress and ShowFile. The terminal tests install a backend that records a snapshot
 * per Present, so they start and shut down the kit themselves.
 */
#include "installer/progress_window.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "support/headless_screen.h"

namespace installer {
namespace {

using testing_support::AttrAt;
using testing_support::CharAt;
using testing_support::FindText;
using testing_support::RowText;
using testing_support::ScreenPos;

// Screen cells of the window's interior (columns 4-75, rows 18-23).
constexpr int Col(int c) { return 3 + c; }
// Window row 4, which holds the bar, is screen row 21; window column 11, where the bar starts, is
// screen column 14.
constexpr int Row(int r) { return 17 + r; }

// Counts full blocks, 219 in the DOS character set, over the 50 cells of the bar; 177 is the
// shaded block of an empty cell.
int FilledCells() {
  int n = 0;
  for (int c = 11; c <= 60; ++c) n += CharAt(Col(c), Row(4)) == 219;
  return n;
}

// 65534 of 65535 is 99.998 percent and must still read 99, as 100 is kept for the end. 65535 times
// 100 does not fit 16 bits, and 0 of 0 must not divide by zero.
TEST(ProgressPercent, RoundsDownWithoutOverflow) {
  struct Case { size_t done, all; unsigned percent; } const cases[] = {
      {1, 3, 33}, {2, 3, 66}, {3, 3, 100}, {1, 12, 8}, {6, 12, 50}, {12, 12, 100},
      {656, 700, 93}, {700, 700, 100}, {65535, 65535, 100}, {65534, 65535, 99}, {0, 0, 0},
      {70000, 140000, 50},  // a host directory may hold more files than DOS counted
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgressPercent(c.done, c.all), c.percent) << c.done << "/" << c.all;
  }
}

class ProgressWindowTest : public testing_support::ScreenTest {
 protected:
  ProgressWindow progress_;
};

TEST_F(ProgressWindowTest, EmptyWindow) {
  progress_.Draw();
  EXPECT_EQ(FindText("0%"), (ScreenPos{Col(6), Row(4)}));
  EXPECT_EQ(FindText("100%"), (ScreenPos{Col(64), Row(4)}));
  for (int c = 11; c <= 60; ++c) {
    ASSERT_EQ(CharAt(Col(c), Row(4)), 177) << c;
    ASSERT_EQ(AttrAt(Col(c), Row(4)), 0x70) << c;
  }
  EXPECT_EQ(CharAt(Col(9), Row(3)), 0xDA);  // the sunken box: light 70h, dark 7Fh
  EXPECT_EQ(AttrAt(Col(9), Row(3)), 0x70);
  EXPECT_EQ(CharAt(Col(62), Row(5)), 0xD9);
  EXPECT_EQ(AttrAt(Col(62), Row(5)), 0x7F);
  // The percentage row stays blank over its full 72 columns until progress is first shown.
  EXPECT_EQ(RowText(Row(6), Col(1), Col(72)), std::string(72, ' '));
  EXPECT_EQ(AttrAt(Col(1), Row(1)), 0x70);
  EXPECT_EQ(AttrAt(Col(74), Row(2)), 0x08) << "shadow";
}

TEST_F(ProgressWindowTest, BarAndPercentageGrow) {
  progress_.Draw();
  // The bar rounds down like the percentage: 1 of 3 is 16.67 of 50 cells and fills 16, 2 of 3 is
  // 33.3 and fills 33.
  struct Step { uint16_t done, all; int cells; const char* text; } const steps[] = {
      {1, 3, 16, "Percent Complete = 33%"},  {2, 3, 33, "Percent Complete = 66%"},
      {3, 3, 50, "Percent Complete = 100%"},
  };
  for (const Step& s : steps) {
    progress_.ShowProgress(s.done, s.all);
    EXPECT_EQ(FilledCells(), s.cells) << s.text;
    const auto at = FindText(s.text);
    ASSERT_TRUE(at.has_value()) << s.text;
    // Centred in 72 columns: the 22 characters of the 33% text start at column 26, the 23 of the
    // 100% text at column 25, the odd blank going to the right.
    EXPECT_EQ(*at, (ScreenPos{Col((72 - static_cast<int>(std::string(s.text).size())) / 2 + 1),
                              Row(6)}));
  }
  EXPECT_EQ(AttrAt(Col(11), Row(4)), 0x7E);
  EXPECT_EQ(AttrAt(Col(60), Row(4)), 0x7E);
}

TEST_F(ProgressWindowTest, TwelveAndSevenHundredFiles) {
  progress_.Draw();
  progress_.ShowProgress(1, 12);
  EXPECT_EQ(FilledCells(), 4);
  EXPECT_TRUE(FindText("Percent Complete = 8%").has_value());
  // Four filled cells cover columns 11 to 14, so 15 is the first empty one.
  EXPECT_EQ(CharAt(Col(15), Row(4)), 177) << "cells beyond stay empty";
  progress_.ShowProgress(6, 12);
  EXPECT_EQ(FilledCells(), 25);
  EXPECT_TRUE(FindText("Percent Complete = 50%").has_value());

  // A second window drawn on the same screen must start with an empty bar. 656 of 700 is 46.86
  // cells, so 46 are filled.
  ProgressWindow big;
  big.Draw();
  big.ShowProgress(656, 700);
  EXPECT_EQ(FilledCells(), 46);
  EXPECT_TRUE(FindText("Percent Complete = 93%").has_value());
  big.ShowProgress(700, 700);
  EXPECT_EQ(FilledCells(), 50);
  EXPECT_TRUE(FindText("Percent Complete = 100%").has_value());
}

TEST_F(ProgressWindowTest, FileNamesCentredAndCut) {
  progress_.Draw();
  progress_.ShowFile("A:\\TAMLET.EXE", "C:\\TAMLET\\TAMLET.EXE");
  const std::string first = "Copying file A:\\TAMLET.EXE";
  // 13 characters of "Copying file " and 13 of the name make 26, so the text starts at column 24.
  EXPECT_EQ(FindText(first), (ScreenPos{Col((72 - 26) / 2 + 1), Row(1)}));
  EXPECT_EQ(AttrAt(Col(30), Row(1)), 0x71);
  EXPECT_TRUE(FindText("To C:\\TAMLET\\TAMLET.EXE").has_value());

  // A longer name replaces the row whole; one past 59 characters is cut at the edge.
  const std::string longName = "C:\\" + std::string(56, 'X') + "\\A";  // 61 characters
  progress_.ShowFile(longName, "D:\\B");
  // The whole text is 13 + 61 = 74 characters, so the last two are dropped at column 72.
  EXPECT_EQ(RowText(Row(1), Col(1), Col(72)), ("Copying file " + longName).substr(0, 72));
  EXPECT_EQ(FindText("To C:\\TAMLET"), std::nullopt) << "row 2 is blanked, grey on grey";
  EXPECT_EQ(AttrAt(Col(20), Row(2)), 0x77);
  EXPECT_EQ(CharAt(Col(73), Row(1)), 0xB3) << "the frame is untouched";
}

// The screens the terminal would have been sent.
class RecordingBackend : public kit::HeadlessBackend {
 public:
  // The test owns the vector, since UseBackend takes the backend over; it must outlive the
  // backend.
  explicit RecordingBackend(std::vector<std::string>* shown) : shown_(shown) {}
  // Takes the snapshot at the moment of the call, so each entry is one write to the terminal.
  void Present(const kit::CellScreen&) override { shown_->push_back(testing_support::Snapshot()); }

 private:
  std::vector<std::string>* shown_;
};

TEST(ProgressWindowOnTheTerminal, ShownWhileCopyingWithoutAWriteForEachFile) {
  std::vector<std::string> shown;
  kit::UseBackend(std::make_unique<RecordingBackend>(&shown));
  kit::Screen().Clear();
  ProgressWindow progress;
  progress.Draw();
  ASSERT_EQ(shown.size(), 1u) << "the copying reads no keys, so the window is shown at once";
  EXPECT_NE(shown[0].find("100%"), std::string::npos);
  constexpr uint16_t kFiles = 2000;
  for (uint16_t i = 1; i <= kFiles; ++i) {
    progress.ShowFile("A:\\F" + std::to_string(i), "C:\\F" + std::to_string(i));
    progress.ShowProgress(i, kFiles);
  }
  // 2000 files make 4000 calls, so most of them must not cause a write; the last state must still
  // arrive.
  EXPECT_LT(shown.size(), 200u);
  EXPECT_NE(shown.back().find("Percent Complete = 100%"), std::string::npos) << shown.back();
  kit::ShutdownKit();
}

// A small file, then a long one: while the long one is copied, the window
// comes to show its name, not the one before it.
TEST(ProgressWindowOnTheTerminal, ALongCopyShowsItsOwnFile) {
  std::vector<std::string> shown;
  kit::UseBackend(std::make_unique<RecordingBackend>(&shown));
  kit::Screen().Clear();
  ProgressWindow progress;
  progress.Draw();
  progress.ShowFile("A:\\SMALL.TXT", "C:\\SMALL.TXT");
  progress.ShowProgress(1, 2);
  progress.ShowFile("A:\\BIG.DAT", "C:\\BIG.DAT");
  // Calls that follow closely may not reach the terminal. The pause lets enough time pass for
  // Refresh to show the name that ShowFile left waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  progress.Refresh();  // a block of BIG.DAT written
  EXPECT_NE(shown.back().find("Copying file A:\\BIG.DAT"), std::string::npos) << shown.back();
  kit::ShutdownKit();
}

}  // namespace
}  // namespace installer
