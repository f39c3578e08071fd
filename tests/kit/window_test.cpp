/*
 * Draws windows on a headless screen and compares single cells, row texts or whole snapshots with
 * what is expected. Most tests share kBox and TestColors, so the expected columns and rows follow
 * from that one rectangle. Screen cells count from 1 at the top left, and so do positions inside a
 * window, while frame pieces and hot spots count from 0 at the frame's corner. Tests of restoring
 * take a snapshot before the first Draw and compare it after Erase, with overlapping windows
 * erased in reverse order of drawing.
 */
#include "kit/window.h"

#include <gtest/gtest.h>

#include "kit/explode.h"
#include "kit/kit.h"
#include "support/headless_screen.h"

namespace {

using kit::Rect;
using kit::Role;
using testing_support::AllCells;
using testing_support::AttrAt;
using testing_support::CharAt;
using testing_support::FillPattern;
using testing_support::RowText;

// The tests expect the first attribute of each pair, for instance 0x70 for text; changing one here
// means changing the literals in the tests too.
kit::ColorSet TestColors() {
  kit::ColorSet c;
  c.Set(Role::kText, 0x70, 0x07);
  c.Set(Role::kFrame, 0x7F, 0x0F);
  c.Set(Role::kTitle, 0x7E, 0x0F);
  c.Set(Role::kShadow, 0x08, 0x07);
  return c;
}

class WindowTest : public testing_support::ScreenTest {};

// Interior (11,6)-(20,8): the frame is (10,5)-(21,9).
const Rect kBox{11, 6, 20, 8};

struct FrameCase {
  const kit::FrameChars* chars;
  const char* top;
  const char* middle;
  const char* bottom;
};

TEST_F(WindowTest, FrameSetsAtExactCells) {
  const FrameCase cases[] = {
      {&kit::kSingleFrame, "┌──────────┐", "│          │", "└──────────┘"},
      {&kit::kDoubleFrame, "╔══════════╗", "║          ║", "╚══════════╝"},
  };
  for (const FrameCase& c : cases) {
    // The window is made anew for each case and its destructor erases it, so the second frame set
    // starts from the same screen as the first.
    kit::Window w(kBox, TestColors());
    w.SetFrameChars(*c.chars);
    w.Draw();
    EXPECT_EQ(RowText(5, 10, 21), c.top);
    for (int row = 6; row <= 8; ++row) EXPECT_EQ(RowText(row, 10, 21), c.middle);
    EXPECT_EQ(RowText(9, 10, 21), c.bottom);
    EXPECT_EQ(AttrAt(10, 5), 0x7F);
    EXPECT_EQ(AttrAt(21, 9), 0x7F);
    EXPECT_EQ(AttrAt(11, 6), 0x70);
    EXPECT_EQ(AttrAt(9, 5), 0x07) << "nothing outside the frame";
  }
}

TEST_F(WindowTest, FrameAttributeAndTitleCentredOnTopEdge) {
  kit::Window w(kBox, TestColors());
  w.SetFrameChars(kit::kSingleFrame);
  w.SetFrameAttr(0x71);
  w.SetTitle(" Ab ", 0x7E);
  w.Draw();
  // The title is 4 wide in an inner width of 10, so (10 - 4) / 2 = 3 line cells precede it and it
  // fills columns 14 to 17.
  EXPECT_EQ(RowText(5, 10, 21), "┌─── Ab ───┐");
  EXPECT_EQ(AttrAt(10, 5), 0x71);
  EXPECT_EQ(AttrAt(14, 5), 0x7E);
  EXPECT_EQ(AttrAt(17, 5), 0x7E);
  EXPECT_EQ(AttrAt(18, 5), 0x71);
}

TEST_F(WindowTest, TitleTooLongIsCutBetweenTheCorners) {
  kit::Window w(kBox, TestColors());
  w.SetFrameChars(kit::kSingleFrame);
  w.SetTitle("0123456789ABCDEF", 0x7E);
  w.Draw();
  EXPECT_EQ(RowText(5, 10, 21), "┌0123456789┐");
}

TEST_F(WindowTest, FramePiecesLieOverFrameAndContent) {
  kit::Window w(kBox, TestColors());
  w.SetFrameChars(kit::kSingleFrame);
  w.AddFramePiece(1, 0, "XX", 0x4F);
  w.ClearFramePieces();  // leaves no trace on the top edge below
  w.AddFramePiece(0, 2, testing_support::Utf8ToCp437("├──────────┤"), 0x7F);
  // Lies on the last cell of the piece added before it, at column 10 + 11 = 21. The later piece
  // wins there, which the two attribute checks on row 7 show.
  w.AddFramePiece(11, 2, testing_support::Utf8ToCp437("┤"), 0x70);
  w.AddFramePiece(2, 0, testing_support::Utf8ToCp437("[■]"), 0x7A);
  w.Draw();
  w.WriteAt(1, 2, "covered text", 0x1E);  // interior row 2 is under the divider
  w.WriteAt(1, 3, "shown", 0x1E);
  EXPECT_EQ(RowText(5, 10, 21), "┌─[■]──────┐");
  EXPECT_EQ(AttrAt(13, 5), 0x7A);
  EXPECT_EQ(RowText(7, 10, 21), "├──────────┤");
  EXPECT_EQ(AttrAt(20, 7), 0x7F);
  EXPECT_EQ(AttrAt(21, 7), 0x70);
  EXPECT_EQ(RowText(8, 11, 15), "shown");
  // CellAt reads the window's own content, not the screen, so it still finds the text that the
  // divider hides.
  EXPECT_EQ(w.CellAt(1, 2).ch, 'c') << "the content stays under the divider";
}

TEST_F(WindowTest, WritesAreClippedToTheInterior) {
  kit::Window w(kBox, TestColors());
  w.SetFrameChars(kit::kSingleFrame);
  w.Draw();
  // Starts at column 8 of 10, so only "abc" fits. The next write starts at column -1, so x and y
  // fall on columns -1 and 0 and only z lands inside.
  w.WriteAt(8, 1, "abcdef", 0x1E);
  w.WriteAt(-1, 2, "xyz", 0x1E);
  w.WriteCentred(3, "mid", 0x1E);
  EXPECT_EQ(RowText(6, 10, 21), "│       abc│");
  EXPECT_EQ(RowText(7, 10, 21), "│z         │");
  EXPECT_EQ(RowText(8, 10, 21), "│   mid    │");  // (10 - 3) div 2 + 1
}

TEST_F(WindowTest, ShadowKeepsCharactersAndReplacesAttributes) {
  FillPattern();
  const auto before = AllCells();
  kit::Window w(kBox, TestColors());
  w.SetShadow(true, 0x08);
  w.Draw();
  // Right strip: columns 22-23, rows 6-10; bottom strip: row 10, columns 12-23.
  for (int row = 5; row <= 10; ++row) {
    // The loops go one column past the shadow and take in the cells beside the frame that it
    // leaves out, such as row 5 to the right and columns 10 and 11 of row 10. A shadow too large
    // would show there.
    for (int col = 10; col <= 24; ++col) {
      const bool inFrame = col <= 21 && row <= 9;
      const bool inShadow = (col >= 22 && col <= 23 && row >= 6) || (row == 10 && col >= 12 && col <= 23);
      if (inFrame) continue;
      const kit::Cell was = before[(row - 1) * 80 + col - 1];
      EXPECT_EQ(CharAt(col, row), was.ch) << col << "," << row;
      EXPECT_EQ(AttrAt(col, row), inShadow ? 0x08 : was.attr) << col << "," << row;
    }
  }
  w.Erase();
  EXPECT_EQ(AllCells(), before);
}

TEST_F(WindowTest, ShadowIsClippedAtTheScreenEdge) {
  FillPattern();
  const auto before = AllCells();
  {
    // The shadow would take columns 80 and 81 and row 26; only column 80 exists on the screen.
    kit::Window w({70, 22, 78, 24}, TestColors());  // frame (69,21)-(79,25)
    w.SetShadow(true, 0x08);
    w.Draw();
    EXPECT_EQ(AttrAt(80, 22), 0x08);
    EXPECT_EQ(AttrAt(80, 25), 0x08);
    EXPECT_EQ(CharAt(80, 25), before[24 * 80 + 79].ch);
  }  // the destructor erases
  EXPECT_EQ(AllCells(), before);
}

TEST_F(WindowTest, NestedWindowsRestoreCellForCell) {
  FillPattern();
  const auto original = AllCells();
  kit::Window outer({5, 3, 60, 20}, TestColors());
  outer.SetShadow(true);
  outer.SetTitle(" Outer ", 0x7E);
  outer.Draw();
  outer.WriteAt(2, 2, "outer content", 0x70);
  const auto withOuter = AllCells();

  kit::Window inner({40, 10, 75, 23}, TestColors());  // overlaps outer and its shadow
  inner.SetShadow(true);
  inner.SetExplode(true, 0);
  inner.Draw();
  EXPECT_NE(AllCells(), withOuter);
  // The inner window saved cells that belong to the outer one and its shadow. Erasing the outer
  // window first would let this restore bring those cells back.
  inner.Erase();
  EXPECT_EQ(AllCells(), withOuter);
  outer.Erase();
  EXPECT_EQ(AllCells(), original);
}

TEST_F(WindowTest, RedrawShowsContentWithoutRetakingTheSaveUnder) {
  FillPattern();
  const auto original = AllCells();
  kit::Window w(kBox, TestColors());
  w.Draw();
  w.WriteAt(1, 1, "keep", 0x70);
  // Overwrites the interior without the window knowing. If Redraw saved the screen again, Erase
  // would put back the frame and these marks instead of the original cells.
  kit::Screen().Fill(kBox, '#', 0x4F);
  w.Redraw();
  EXPECT_EQ(RowText(6, 11, 20), "keep      ");
  EXPECT_EQ(AttrAt(20, 8), 0x70);
  w.Erase();
  EXPECT_EQ(AllCells(), original);
}

// Records the screen at every pause of the exploding effect.
class RecordingBackend : public kit::HeadlessBackend {
 public:
  // The base call keeps SleptMs counting; the snapshot then adds one frame for each pause.
  void Sleep(uint16_t ms) override {
    HeadlessBackend::Sleep(ms);
    frames.push_back(AllCells());
  }
  std::vector<std::vector<kit::Cell>> frames;
};

// Walks a by its own length, so b must be at least as long.
int ChangedCells(const std::vector<kit::Cell>& a, const std::vector<kit::Cell>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] == b[i] ? 0 : 1;
  return n;
}

TEST_F(WindowTest, ExplodeGrowsFromTheCentreAndEndsLikeAPlainDraw) {
  const Rect interior{20, 5, 59, 18};
  FillPattern();
  const auto original = AllCells();
  kit::Window reference(interior, TestColors());
  reference.SetShadow(true);
  reference.SetTitle(" T ", 0x7E);
  reference.Draw();
  const auto plainPicture = AllCells();
  reference.Erase();

  auto recorder = std::make_unique<RecordingBackend>();
  // Taken before the move, since recorder is empty afterwards. The reference is good only while
  // this backend stays installed.
  RecordingBackend& rec = *recorder;
  kit::UseBackend(std::move(recorder));
  kit::Window w(interior, TestColors());
  w.SetShadow(true);
  w.SetTitle(" T ", 0x7E);
  w.SetExplode(true, 3);
  w.Draw();

  const int steps = kit::ExplodeSteps(w.FrameRect());
  ASSERT_GT(steps, 2);
  EXPECT_EQ(rec.SleptMs(), static_cast<unsigned long>(steps) * 3);
  ASSERT_EQ(rec.frames.size(), static_cast<size_t>(steps));
  EXPECT_EQ(AllCells(), plainPicture);
  // Refers into rec.frames, which grows again during Erase, so it must not be used after that
  // call. The frame is (19,4)-(60,19); the cells checked are its corner (19,4) and its middle
  // (39,11).
  const auto& first = rec.frames.front();
  EXPECT_EQ(first[(4 - 1) * 80 + (19 - 1)], original[(4 - 1) * 80 + (19 - 1)]) << "corner not reached yet";
  EXPECT_NE(first[(11 - 1) * 80 + (39 - 1)], original[(11 - 1) * 80 + (39 - 1)]) << "centre drawn";
  for (size_t i = 1; i < rec.frames.size(); ++i) {
    EXPECT_GE(ChangedCells(rec.frames[i], original), ChangedCells(rec.frames[i - 1], original));
  }

  w.Erase();
  // The effect runs on Erase as well, with the same number of pauses of 3 ms, which doubles the
  // total.
  EXPECT_EQ(rec.SleptMs(), static_cast<unsigned long>(steps) * 6);
  EXPECT_EQ(AllCells(), original);
}

TEST_F(WindowTest, ExplodeWithoutDelayNeverSleeps) {
  kit::Window w(kBox, TestColors());
  w.SetExplode(true, 0);
  w.Draw();
  w.Erase();
  EXPECT_EQ(Script().SleptMs(), 0u);
}

TEST_F(WindowTest, HotSpotsAreFoundByScreenCell) {
  kit::Window w(kBox, TestColors());  // frame (10,5)-(21,9)
  // Arguments are column and row offset, width and code. The move bar below starts at 10 + 5 = 15
  // and is 6 wide, so it ends at column 20, and column 21 gives 0.
  w.AddHotSpot(3, 0, 1, kit::kHotClose);
  w.AddHotSpot(5, 0, 6, kit::kHotMove);
  w.AddHotSpot(11, 4, 1, kit::kHotResize);
  const struct { int col, row, code; } cases[] = {
      {13, 5, kit::kHotClose}, {12, 5, 0},  {14, 5, 0},
      {15, 5, kit::kHotMove},  {20, 5, kit::kHotMove}, {21, 5, 0},
      {21, 9, kit::kHotResize}, {15, 6, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(w.HotSpotAt(c.col, c.row), c.code) << c.col << "," << c.row;
}

class DragTest : public WindowTest {
 protected:
  // The snapshot must come before Draw, or the tests would compare the erased screen with one that
  // shows the window.
  DragTest() : w(kBox, TestColors()) {
    FillPattern();
    original = AllCells();
    w.SetShadow(true);
    w.AddHotSpot(1, 0, 10, kit::kHotMove);  // the top edge without its corners
    w.AddHotSpot(3, 4, 1, kit::kHotClose);
    w.SetMoveLimits(2, 24);
    w.Draw();
    w.WriteAt(1, 1, "moved", 0x70);
  }

  // Feeds scripted mouse events to the window, as a modal loop would.
  int Feed() {
    int code = 0;
    while (Script().Pending() > 0) {
      // No value means the window had no use for the event, 0 means it was used without a code to
      // report. Feed treats both alike and returns the last other code.
      const std::optional<int> hot = w.HandleFrameMouse(kit::ReadEvent());
      if (hot.value_or(0) != 0) code = *hot;
    }
    return code;
  }

  kit::Window w;
  std::vector<kit::Cell> original;
};

TEST_F(DragTest, DraggingTheMoveBarMovesWindowAndContent) {
  Script().Drag(12, 5, 17, 8);
  EXPECT_EQ(Feed(), 0);
  // The pointer went 5 columns right and 3 rows down, and the interior moves by the same amount.
  EXPECT_EQ(w.Interior(), (Rect{16, 9, 25, 11}));
  EXPECT_EQ(RowText(9, 16, 20), "moved");
  EXPECT_EQ(AttrAt(27, 12), 0x08) << "shadow follows";
  EXPECT_EQ(AllCells()[(5 - 1) * 80 + 9], original[(5 - 1) * 80 + 9]) << "old place restored";
  w.Erase();
  EXPECT_EQ(AllCells(), original);
}

TEST_F(DragTest, DraggingStopsAtTheMoveLimitsAndTheScreenEdges) {
  const struct { int toCol, toRow; Rect frame; } cases[] = {
      {10, 1, {10, 2, 21, 6}},     // top limit: frame row 2
      {10, 25, {10, 20, 21, 24}},  // bottom limit: frame row 24
      {1, 5, {1, 5, 12, 9}},       // left edge
      {80, 5, {69, 5, 80, 9}},     // right edge
  };
  for (const auto& c : cases) {
    const Rect f = w.FrameRect();
    // The bar is grabbed 2 columns right of the frame's corner, so adding 2 to the target makes
    // toCol the column asked for the corner itself. Asking for 80 leaves a frame 12 wide at 69.
    Script().Drag(f.x1 + 2, f.y1, c.toCol + 2, c.toRow);
    Feed();
    EXPECT_EQ(w.FrameRect(), c.frame) << c.toCol << "," << c.toRow;
    // Takes the interior's corner, not the frame's, and puts the window back so that each case
    // starts from the same place.
    w.MoveTo(kBox.x1, kBox.y1);
  }
  w.Erase();
  EXPECT_EQ(AllCells(), original);
}

TEST_F(DragTest, OtherHotSpotsReportTheirCodeAndPlainCellsAreNotUsed) {
  Script().Click(13, 9);
  EXPECT_EQ(Feed(), kit::kHotClose);
  EXPECT_FALSE(w.HandleFrameMouse(kit::Event::Mouse(kit::EventType::kMouseDown, 15, 7)).has_value());
  // A drag that did not begin on the move bar is not used either, and the window stays put.
  EXPECT_FALSE(w.HandleFrameMouse(kit::Event::Mouse(kit::EventType::kMouseDrag, 16, 7)).has_value());
  EXPECT_EQ(w.Interior(), kBox);
}

TEST_F(WindowTest, ErrorsGoToTheErrorProcedureOrStayAsStatus) {
  kit::Window w(kBox, TestColors());
  w.ReportError(kit::kStatusNoMemory, "Insufficient memory");
  EXPECT_EQ(w.Status(), 8);
  w.SetStatus(kit::kStatusOk);
  int gotCode = 0;
  std::string gotMessage;
  w.SetErrorProc([&](kit::KitStatus code, const std::string& message) {
    gotCode = code;
    gotMessage = message;
  });
  // With a procedure set, the code goes there and Status keeps the value it was reset to.
  w.ReportError(kit::kStatusNoMemory, "Insufficient memory");
  EXPECT_EQ(gotCode, 8);
  EXPECT_EQ(gotMessage, "Insufficient memory");
  EXPECT_EQ(w.Status(), 0);
}

}  // namespace
