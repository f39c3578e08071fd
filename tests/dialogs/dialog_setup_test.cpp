/*
 * Runs kit dialogs and error boxes against a scripted keyboard, then checks the screen and the
 * outcome. Keys go onto the probe first, because Process() and the boxes take their input from it
 * and return only when a key ends them. AtLastEvent() keeps the screen as it stood while the
 * dialog was open, and Pending() counts the keys nobody took, so it shows whether a box appeared
 * at all. Dialogs that fail to open are imitated by setting their status by hand.
 */
#include "dialogs/dialog_setup.h"

#include <optional>

#include <gtest/gtest.h>

#include "kit/commands.h"
#include "kit/dialog_controls.h"
#include "kit/kit.h"
#include "screen_probe.h"

namespace dialogs {
namespace {

using testing_support::FindText;
using testing_support::ScreenPos;
using dialogs_test::ScreenProbe;
using dialogs_test::UseProbe;
using kit::Cell;
using kit::Key;

// The rectangle is the dialog's inside, columns 11-71 and rows 9-17. The frame lies one cell
// further out, so its corners are at (10, 8) and (72, 18), and the shadow falls in column 73.
TEST(InitDialog, TheLibraryFrameAndWindowOptions) {
  ScreenProbe& p = UseProbe();
  p.Press(Key::kEsc);
  kit::Dialog d({11, 9, 71, 17}, BluePalette.colors);
  InitDialog(d, BluePalette, " Configuration Options ", true, 3, true, true);
  d.Emplace<kit::PushButton>(8, 20, 8, "O&k", kit::kCmdSelect, true);
  EXPECT_EQ(d.Process(), kit::kCmdQuit);
  const kit::CellScreen& s = p.AtLastEvent();
  EXPECT_EQ(s.At(10, 8), (Cell{0xDA, 0x19}));
  EXPECT_EQ(s.At(72, 18), (Cell{0xD9, 0x10}));
  EXPECT_EQ(s.At(73, 12).attr, 0x08);
  // The frame is 63 columns wide and the title 23, so the title starts at 10 + 20 = column 30.
  EXPECT_EQ(FindText(" Configuration Options ", s).value().col, 10 + (63 - 23) / 2);
  EXPECT_EQ(s.At(FindText(" Configuration Options ", s).value().col, 8).attr, 0x1F);
  EXPECT_EQ(s.Text(8, 12, 14), "[\xFE]");
  EXPECT_EQ(d.HotSpotAt(40, 8), kit::kHotMove);
  // Time slept is the only trace that the window's opening was animated.
  EXPECT_GT(p.SleptMs(), 0u);
}

TEST(InitDialog, EnterInAFieldMovesOnAndOnAButtonChoosesIt) {
  ScreenProbe& p = UseProbe();
  // The first two Enters only move the focus, from First to Second and then to the Ok button; the
  // third presses that button and ends the dialog with kCmdSelect.
  p.Type("a").Press(Key::kEnter).Type("b").Press(Key::kEnter).Press(Key::kEnter);
  std::string first, second;
  kit::Dialog d({11, 6, 70, 20}, BluePalette.colors);
  InitDialog(d, BluePalette, " T ", false, 0, false, false);
  d.Emplace<kit::StringField>(kit::Prompt{"&First", 2, 2}, 2, 24, 10, 20, 'X', &first);
  d.Emplace<kit::StringField>(kit::Prompt{"&Second", 3, 2}, 3, 24, 10, 20, 'X', &second);
  AddOkCancelButtons(d, 11);
  EXPECT_EQ(d.Process(), kit::kCmdSelect);
  EXPECT_EQ(p.Pending(), 0u);
  EXPECT_EQ(first, "a");
  EXPECT_EQ(second, "b");
  // Controls are numbered from 0 in the order they were added, so 2 is the Ok button behind the
  // two fields. It carries the help index given to AddOkCancelButtons.
  EXPECT_EQ(d.At(2).HelpIndex(), 11);
}

// InitDialog ends the process here, so the block runs in the death test's child and builds its own
// probe there. EXPECT_EXIT matches standard error only.
TEST(InitDialogDeathTest, ADialogTheKitCouldNotMakeIsFatal) {
  EXPECT_EXIT(
      {
        ScreenProbe& p = UseProbe();
        p.PrintScreens();
        p.Press(Key::kEnter);
        kit::Dialog d({11, 6, 70, 20}, BluePalette.colors);
        d.SetStatus(kit::kStatusNoMemory);
        InitDialog(d, BluePalette, " T ", false, 0, false, false);
      },
      testing::ExitedWithCode(1), "Init error: 8");
}

TEST(AddOkCancelButtons, NeedATwentyTwoColumnDialog) {
  ScreenProbe& p = UseProbe();
  p.Press(Key::kEsc);
  // Columns 30-51 counted inclusively make 22, the least width that gets the buttons.
  kit::Dialog wide({30, 5, 51, 9}, BluePalette.colors);  // 22 x 5
  AddOkCancelButtons(wide, 0);
  ASSERT_EQ(wide.Count(), 2);
  EXPECT_EQ(wide.At(0).ButtonCommand(), kit::kCmdSelect);
  EXPECT_TRUE(wide.At(0).IsDefault());
  EXPECT_EQ(wide.At(1).ButtonCommand(), kit::kCmdQuit);
  wide.Process();
  const kit::CellScreen& s = p.AtLastEvent();
  EXPECT_EQ(s.Text(8, 30, 37), "   Ok   ");     // column 1 of row H - 1
  EXPECT_EQ(s.Text(8, 41, 48), " Cancel ");     // column 12

  ScreenProbe& q = UseProbe();
  q.Press(Key::kEnter);
  // One column less adds no button at all, rather than just one, and reports it in a box. The
  // queued Enter is there to close that box, as Process() is not called.
  kit::Dialog narrow({30, 5, 50, 9}, BluePalette.colors);  // 21 wide
  AddOkCancelButtons(narrow, 0);
  EXPECT_EQ(narrow.Count(), 0);
  EXPECT_TRUE(
      FindText("Dialog box is not wide enough to display both standard push", q.AtLastEvent()).has_value());
}

TEST(ArrowKeyHook, UpAndDownMoveBetweenControlsAndWithinAGroup) {
  kit::CommandTable& table = kit::Commands(kit::TableKind::kDialog);
  table.Bind(Key::kUp, kit::kCmdArrowUp);
  table.Bind(Key::kDown, kit::kCmdArrowDown);
  ScreenProbe& p = UseProbe();
  // Down into the group and within it, Space marks each box; Tab leaves the
  // group for the last field and Up comes back to the group.
  p.Press(Key::kDown).Press(Key::kDown).Type(" ").Press(Key::kUp).Type(" ");
  // Tab steps over the whole group, while the arrows also visit the boxes inside it.
  p.Press(Key::kTab).Press(Key::kUp).Press(Key::kEsc);
  std::string a, c;
  bool one = false, two = false;
  kit::Dialog d({11, 6, 70, 20}, BluePalette.colors);
  InitDialog(d, BluePalette, " T ", false, 0, false, false);
  d.Emplace<kit::StringField>(kit::Prompt{"&A", 2, 2}, 2, 24, 10, 20, 'X', &a);
  d.Emplace<kit::CheckBoxGroup>(kit::Prompt{"&Group", 4, 2}, 4, 23, 29,
                                std::vector<std::string>{"&One", "&Two"},
                                std::vector<bool*>{&one, &two});
  d.Emplace<kit::StringField>(kit::Prompt{"&C", 7, 2}, 7, 24, 10, 20, 'X', &c);
  d.SetCommandHook(ArrowKeyHook);
  const int end = d.Process();
  // The command table is shared by later dialogs, so the bindings go back to kCmdNone before the
  // checks.
  table.Bind(Key::kUp, kit::kCmdNone);
  table.Bind(Key::kDown, kit::kCmdNone);
  EXPECT_EQ(end, kit::kCmdQuit);
  EXPECT_TRUE(one);
  EXPECT_TRUE(two);
  EXPECT_EQ(d.Current(), 1);
  EXPECT_EQ(c, "");
}

TEST(DialogFailed, ReportsAStatusAndOtherwiseSaysNothing) {
  ScreenProbe& p = UseProbe();
  p.Press(Key::kEnter);
  kit::Dialog d({11, 6, 70, 20}, BluePalette.colors);
  EXPECT_FALSE(DialogFailed(d));  // no box: the script would still hold its key
  EXPECT_EQ(p.Pending(), 1u);
  d.SetStatus(kit::kStatusNoMemory);
  EXPECT_TRUE(DialogFailed(d));
  EXPECT_TRUE(
      FindText("The dialog box could not be created!  Error = 8", p.AtLastEvent()).has_value());
}

// A message is joined to the code by two spaces; an empty one leaves the code alone, without the
// separator.
TEST(ShowDialogError, TheMessageAndTheCode) {
  const struct { std::string message, shown; } cases[] = {
      {"", "Error = 8"},
      {"Insufficient memory", "Insufficient memory  Error = 8"},
  };
  for (const auto& c : cases) {
    ScreenProbe& p = UseProbe();
    p.Press(Key::kEnter);
    ShowDialogError(kit::kStatusNoMemory, c.message);
    const std::optional<ScreenPos> at = FindText(c.shown, p.AtLastEvent());
    ASSERT_TRUE(at.has_value()) << c.shown;
    EXPECT_EQ(p.AtLastEvent().At(at->col - 1, at->row).ch, ' ');  // nothing before it
    EXPECT_TRUE(FindText(" Error! ", p.AtLastEvent()).has_value());
  }
}

}  // namespace
}  // namespace dialogs
