// Windows on a terminal of 24 lines, which shows the 25-row screen without
// its last row: what would reach row 25 sits one row higher, and a resize
// between 24 and 25 lines while windows are open gives the screen that size
// would have given from the start.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kit/commands.h"
#include "kit/dialog_controls.h"
#include "kit/kit.h"
#include "kit/modal_dialog.h"
#include "kit/window.h"
#include "support/headless_screen.h"

namespace {

using kit::Rect;
using kit::Role;
using testing_support::AllCells;
using testing_support::CharAt;
using testing_support::FillPattern;

kit::ColorSet TestColors() {
  kit::ColorSet c;
  c.Set(Role::kText, 0x70, 0x07);
  c.Set(Role::kFrame, 0x7F, 0x0F);
  c.Set(Role::kShadow, 0x08, 0x07);
  return c;
}

class ScreenRowsTest : public testing_support::ScreenTest {};

TEST_F(ScreenRowsTest, OnlyWhatWouldReachRowTwentyFiveSitsOneHigher) {
  const struct {
    const char* what;
    Rect interior;
    bool shadow;
    int frameTopAt24;
  } cases[] = {
      {"shadow on row 25", {4, 18, 75, 23}, true, 16},
      {"frame on row 25", {4, 18, 75, 24}, false, 16},
      {"frame on 25, shadow off the screen", {30, 20, 50, 24}, true, 18},
      {"shadow on row 24", {4, 18, 75, 22}, true, 17},
      {"well above", {11, 6, 20, 8}, true, 5},
      {"from the top row, a backdrop", {2, 2, 79, 24}, false, 1},
  };
  for (const auto& c : cases) {
    for (int rows : {25, 24}) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(rows));
      Script().SetRows(rows);
      kit::Window w(c.interior, TestColors());
      w.SetShadow(c.shadow);
      w.Draw();
      const int top = rows == 25 ? c.interior.y1 - 1 : c.frameTopAt24;
      EXPECT_EQ(w.FrameRect().y1, top);
      EXPECT_EQ(w.FrameRect().Height(), c.interior.Height() + 2);  // moved, not cut
      EXPECT_EQ(CharAt(c.interior.x1 - 1, top), 0xC9);  // ╔ drawn where it stands
      w.Erase();
    }
  }
}

// A backdrop from the top row, a box whose shadow reaches row 25 and one
// that stays, over a background of distinct cells.
class Stack {
 public:
  Stack() {
    FillPattern();
    backdrop_ = Add({2, 2, 79, 24}, false);
    lifted_ = Add({4, 18, 75, 23}, true);
    lifted_->WriteAt(3, 2, "inside", 0x1E);
    Add({30, 9, 50, 12}, true);
    kit::Screen().SetCursor(lifted_->Interior().x1 + 2, lifted_->Interior().y1 + 1);
  }
  ~Stack() {
    for (auto w = windows_.rbegin(); w != windows_.rend(); ++w) (*w)->Erase();
  }
  kit::Window& Lifted() { return *lifted_; }

 private:
  kit::Window* Add(const Rect& interior, bool shadow) {
    windows_.push_back(std::make_unique<kit::Window>(interior, TestColors()));
    windows_.back()->SetShadow(shadow);
    windows_.back()->Draw();
    return windows_.back().get();
  }
  std::vector<std::unique_ptr<kit::Window>> windows_;
  kit::Window* backdrop_ = nullptr;
  kit::Window* lifted_ = nullptr;
};

struct Picture {
  std::vector<kit::Cell> cells;
  int cursorCol, cursorRow;
  bool operator==(const Picture&) const = default;
};

Picture Now() { return {AllCells(), kit::Screen().CursorCol(), kit::Screen().CursorRow()}; }

Picture DrawnAt(kit::HeadlessBackend& script, int rows) {
  script.SetRows(rows);
  Stack stack;
  return Now();
}

TEST_F(ScreenRowsTest, AResizeGivesTheScreenThatSizeGivesFromTheStart) {
  const Picture at24 = DrawnAt(Script(), 24), at25 = DrawnAt(Script(), 25);
  ASSERT_NE(at24, at25);
  EXPECT_EQ(at24.cursorRow, at25.cursorRow - 1);  // in the lifted box
  Stack stack;
  for (int rows : {24, 25, 24, 25}) {
    Script().SetRows(rows);
    EXPECT_EQ(Now(), rows == 24 ? at24 : at25) << "resized to " << rows;
  }
  Script().SetRows(24);
  EXPECT_EQ(stack.Lifted().FrameRect().y1, 16);
}

TEST_F(ScreenRowsTest, ADialogResizedWhileItRunsTakesClicksWhereItNowStands) {
  FillPattern();
  kit::Dialog d({4, 18, 75, 23}, TestColors());
  d.SetShadow(true);
  d.Emplace<kit::PushButton>(4, 30, 8, "&Cancel", kit::kCmdQuit, false);
  d.Emplace<kit::PushButton>(4, 45, 8, "&Ok", kit::kCmdSelect, true);
  d.Draw();  // at 25 rows: the buttons on row 21
  Script()
      .Then([this] { Script().SetRows(24); })
      .Click(35, 20);  // Cancel, one row up
  EXPECT_EQ(d.Process(), kit::kCmdQuit);
  Script().Then([this] { Script().SetRows(25); }).Click(50, 21);
  EXPECT_EQ(d.Process(), kit::kCmdSelect);
}

TEST_F(ScreenRowsTest, TheMoveBarStopsOneRowHigherOnTwentyFourRows) {
  for (int rows : {25, 24}) {
    Script().SetRows(rows);
    kit::Window w({11, 6, 20, 8}, TestColors());
    w.SetShadow(true);
    w.AddHotSpot(1, 0, 10, kit::kHotMove);
    w.SetMoveLimits(2, kit::kScreenRows - 1);
    w.Draw();
    EXPECT_EQ(w.HandleFrameMouse(kit::Event::Mouse(kit::EventType::kMouseDown, 12, 5)), 0);
    EXPECT_EQ(w.HandleFrameMouse(kit::Event::Mouse(kit::EventType::kMouseDrag, 12, 30)), 0);
    EXPECT_EQ(w.FrameRect().y2, rows - 1) << rows;  // its shadow on the last row shown
    w.Erase();
  }
}

}  // namespace
