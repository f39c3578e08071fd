// The help window over small compiled help files: frames, colours, keys,
// pages, sideways scrolling, the topic index, history, mouse and the cells
// it gives back.
#include "kit/help_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "helpc/compile_help.h"
#include "kit/commands.h"
#include "kit/kit.h"
#include "role_colors.h"
#include "support/headless_screen.h"
#include "support/temp_drive.h"

namespace {

using kit::Key;
using kit::Role;
using kit_test::RoleAttr;
using testing_support::AllCells;
using testing_support::AttrAt;
using testing_support::CharAt;
using testing_support::FindText;
using testing_support::RowText;

// Both ends count, so the interior is 61 columns by 19 rows, and the frame lies one cell outside
// it on each side. The expected rows, pages and sideways offsets in the tests follow from these
// sizes: changing the rectangle means working them out again.
constexpr kit::Rect kInterior{10, 4, 70, 22};  // frame (9,3)-(71,23), 63 wide
// Four different values, so a check on a cell's colour also tells which of the marks it was drawn
// as.
constexpr kit::HelpFrameColors kMarks{0x11, 0x12, 0x13, 0x14};
const uint8_t kSel = RoleAttr(Role::kSelXref), kXref = RoleAttr(Role::kXref);

// Topic 1's line: "Second" at column 14, "the third" at 25, "one" 39, "two"
// 43, "three" 47. Topic 4 is absent, 6 above the highest.
const char* kBasic = R"(.index Start
.index Second
.index Third
.topic 1 Start
|See [[Second]] and [[3|the third]] and {1 one} {2 two} {3 three}.
.topic 2 Second
|Back to [[Start]].
.topic 3 Third
|Third topic.
.topic 5 Fifth
|Five.
)";

// A compile failure is reported with its source but does not stop the test: gtest's ASSERT macros
// need a function returning void, and this one must return the bytes.
std::string Compile(const std::string& source) {
  std::string bytes;
  helpc::Diagnostics diagnostics;
  EXPECT_TRUE(helpc::CompileHelp(source, &bytes, &diagnostics)) << source;
  return bytes;
}

// Takes a string rather than a char because a box-drawing character is several bytes long in
// UTF-8.
std::string Repeat(const std::string& utf8, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += utf8;
  return s;
}

// Interior row text without its trailing blanks.
std::string Line(int row) {
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so erase empties the
  // string and the result is "". The empty-topic checks rely on this.
  std::string s = RowText(row, kInterior.x1, kInterior.x2);
  return s.erase(s.find_last_not_of(' ') + 1);
}

// The title stands centred on the top edge of the 63-wide frame.
void ExpectTitle(const std::string& title) {
  // The ASSERT below keeps a missing title from being dereferenced. It leaves just this helper;
  // the calling test goes on.
  const auto at = FindText(title);
  ASSERT_TRUE(at.has_value()) << title;
  EXPECT_EQ(at->row, 3) << title;
  // For " Start ", 7 characters with its blanks, the column is 9 + (63 - 7) / 2 = 37. An odd
  // remainder rounds down, to the left. The cast keeps the subtraction signed.
  EXPECT_EQ(at->col, 9 + (63 - static_cast<int>(title.size())) / 2) << title;
}

enum class Kind { kPlain, kScrolling };

// Holds one window at a time over a help file written to a temporary drive. A test opens the file,
// shows a topic, queues keys and checks in Script(), then calls Run() to have chosen references
// followed, or Process() itself to see the command that comes back.
class HelpWindowTest : public testing_support::ScreenTest {
 protected:
  // Replaces the file and the window, so a reference from an earlier call is dead after the next
  // one. The new window is constructed before the old one is destroyed. errors_ is not cleared, so
  // codes add up over several calls.
  kit::HelpWindow& Open(const std::string& bytes, Kind kind = Kind::kPlain) {
    drive_.Write("T.HLP", bytes);
    const kit::ColorSet colors = kit_test::DistinctColors();
    const dos::LocatedFile file = dos::Locate("C:\\T.HLP");
    if (kind == Kind::kPlain) {
      window_ = std::make_unique<kit::PlainHelpWindow>(kInterior, colors, kMarks, file);
    } else {
      window_ = std::make_unique<kit::ScrollingHelpWindow>(kInterior, colors, kMarks, file);
    }
    // Set once the constructor has finished, which is why the creation test looks at Status() and
    // not at errors_. The message text is dropped and the code alone is kept.
    window_->SetErrorProc([this](int code, const std::string&) { errors_.push_back(code); });
    return *window_;
  }
  // A help request's loop: a chosen topic is shown and the window goes on.
  int Run() {
    // Process returns kCmdSelect when a reference is chosen, and the caller has to show that topic
    // itself. The first other command ends the loop and is the answer. ShowTopic's result is
    // ignored here, so a failed jump shows up in errors_.
    int command;
    while ((command = window_->Process()) == kit::kCmdSelect) {
      window_->ShowTopic(window_->ChosenTopic());
    }
    return command;
  }

  testing_support::TempDrive drive_;
  // Declared after drive_, so it is destroyed first, while the drive still exists.
  std::unique_ptr<kit::HelpWindow> window_;
  std::vector<int> errors_;
};

TEST_F(HelpWindowTest, CreationChecksTheFile) {
  const std::string good = Compile(kBasic);
  struct Case { const char* what; std::string bytes; int status; };
  std::string badId = good, huge = good;
  // One changed byte in the identifier is enough to have the file refused.
  badId[3] = 'X';
  huge[6] = huge[7] = '\xFF';  // a text buffer larger than one block
  const Case cases[] = {
      {"sound", good, 0},
      {"wrong identifier", badId, helpfile::kHelpBadIdentifier},
      {"shorter than the header", good.substr(0, 20), 100},
      {"too big for memory", huge, helpfile::kHelpNoMemory},
  };
  for (const Case& c : cases) {
    // The status is read straight after construction, with no topic asked for: the checks on the
    // file belong to the constructor.
    EXPECT_EQ(Open(c.bytes).Status(), c.status) << c.what;
  }
  // The test writes no file of this name, so the constructor must cope with a missing file and
  // keep the error in Status().
  const kit::PlainHelpWindow missing(kInterior, kit_test::DistinctColors(), kMarks,
                                     dos::Locate("C:\\NONE.HLP"));
  EXPECT_EQ(missing.Status(), 2);
}

TEST_F(HelpWindowTest, TopicFrameCarriesItsMarksAndTheTextItsColours) {
  for (Kind kind : {Kind::kPlain, Kind::kScrolling}) {
    SCOPED_TRACE(kind == Kind::kPlain ? "plain" : "scrolling");
    kit::HelpWindow& w = Open(Compile(kBasic), kind);
    ASSERT_EQ(w.ShowTopic(1), 0);
    // The queued Esc makes Process return. The window stays on the screen afterwards, and the
    // checks below read the cells it left there.
    Script().Press(Key::kEsc);
    EXPECT_EQ(w.Process(), kit::kCmdQuit);

    ExpectTitle(" Start ");
    EXPECT_EQ(AttrAt(37, 3), kMarks.title);
    EXPECT_EQ(RowText(3, 11, 13), "[■]");
    EXPECT_EQ(AttrAt(11, 3), kMarks.title);
    // The mark is three cells wide, but its brackets have the title's colour and the block between
    // them has its own.
    EXPECT_EQ(AttrAt(12, 3), kMarks.closeMark);
    EXPECT_EQ(CharAt(70, 3), 24);  // zoom arrow, one left of the corner
    EXPECT_EQ(AttrAt(70, 3), kMarks.title);
    EXPECT_EQ(RowText(23, 71, 71), "≡");
    EXPECT_EQ(AttrAt(71, 23), kMarks.title);
    EXPECT_EQ(w.HotSpotAt(12, 3), kit::kHotClose);
    EXPECT_EQ(w.HotSpotAt(70, 3), kit::kHotZoom);
    EXPECT_EQ(w.HotSpotAt(71, 23), kit::kHotResize);
    // The bracket at column 11 does not close the window: it belongs to the move bar, like the
    // cell left of the zoom arrow.
    EXPECT_EQ(w.HotSpotAt(11, 3), kit::kHotMove);
    EXPECT_EQ(w.HotSpotAt(69, 3), kit::kHotMove);

    // Read downwards from row 4: the arrow, the slider at the top of its track since nothing has
    // been scrolled, then bare track. The lower arrow is on row 22, leaving the corner on row 23
    // to the resize mark.
    EXPECT_EQ(RowText(4, 71, 71) + RowText(5, 71, 71) + RowText(6, 71, 71), "▲■░");
    EXPECT_EQ(RowText(22, 71, 71), "▼");
    EXPECT_EQ(AttrAt(71, 4), kMarks.scrollBar);
    EXPECT_EQ(AttrAt(71, 5), kMarks.slider);
    if (kind == Kind::kScrolling) {
      EXPECT_EQ(RowText(23, 10, 12) + RowText(23, 70, 70), "◄■░►");
      EXPECT_EQ(AttrAt(11, 23), kMarks.slider);
    } else {
      // A plain window has no sideways bar, so the bottom edge is an unbroken line over the 61
      // interior columns.
      EXPECT_EQ(RowText(23, 10, 70), Repeat("─", 61));
    }
    // The shadow falls one column right of the frame, which ends at 71, and one row below it,
    // which is row 24.
    EXPECT_EQ(AttrAt(72, 10), RoleAttr(Role::kShadow));
    EXPECT_EQ(AttrAt(40, 24), RoleAttr(Role::kShadow));

    EXPECT_EQ(Line(4), "See Second and the third and one two three.");
    EXPECT_EQ(AttrAt(10, 4), RoleAttr(Role::kText));
    EXPECT_EQ(AttrAt(14, 4), kSel);  // the first reference in sight is highlighted
    EXPECT_EQ(AttrAt(25, 4), kXref);
    // The digit in {1 one} picks the colour role and is not shown itself, so "one", "two" and
    // "three" come out in three different roles.
    EXPECT_EQ(AttrAt(39, 4), RoleAttr(Role::kHelp1));
    EXPECT_EQ(AttrAt(43, 4), RoleAttr(Role::kHelp2));
    EXPECT_EQ(AttrAt(47, 4), RoleAttr(Role::kHelp3));
  }
}

TEST_F(HelpWindowTest, TabMovesBetweenReferencesEnterFollowsAltF1GoesBack) {
  Open(Compile(kBasic)).ShowTopic(1);
  // The whole session is queued before Run starts. A Then callback runs between the keys written
  // around it, so the checks see the screen as it is at that point, not as it is after Esc.
  Script()
      .Press(Key::kTab)
      .Then([] {
        EXPECT_EQ(AttrAt(25, 4), kSel);
        EXPECT_EQ(AttrAt(14, 4), kXref);
      })
      .Press(Key::kTab)
      .Then([] { EXPECT_EQ(AttrAt(14, 4), kSel); })  // wraps to the first
      .Press(Key::kShiftTab)
      .Then([] { EXPECT_EQ(AttrAt(25, 4), kSel); })
      .Press(Key::kEnter)
      .Then([] {
        ExpectTitle(" Third ");
        EXPECT_EQ(Line(4), "Third topic.");
      })
      .Press(Key::kAltF1)
      .Then([] {
        ExpectTitle(" Start ");
        // A topic shown afresh highlights its first reference, at column 14. Column 25 proves that
        // the history keeps the chosen reference along with the topic.
        EXPECT_EQ(AttrAt(25, 4), kSel);  // where the reference was chosen
      })
      .Press(Key::kAltF1)
      .Then([] { ExpectTitle(" Start "); })  // nothing further back
      .Press(Key::kEsc);
  EXPECT_EQ(Run(), kit::kCmdQuit);
  // Going back with nothing left in the history is ignored and not reported as an error.
  EXPECT_TRUE(errors_.empty());
}

TEST_F(HelpWindowTest, TheTopicIndexListsNamesInColumnsOfTheNameWidth) {
  // Starting from the second topic makes the highlight in the index meaningful: on the first entry
  // it could not be told from a default.
  Open(Compile(kBasic)).ShowTopic(2);
  // Names 6 wide: entries of 8 columns, seven to a row.
  Script()
      .Press(Key::kF1)
      .Then([] {
        ExpectTitle(" Topic Index ");
        // Entries start at columns 10, 18 and 26, a blank before the name and padding after it.
        // The highlight covers the leading blank too, so the colour checks can look at those
        // columns.
        EXPECT_EQ(RowText(4, 10, 33), " Start   Second  Third  ");
        EXPECT_EQ(AttrAt(18, 4), kSel);  // the topic it was called from
        EXPECT_EQ(AttrAt(10, 4), kXref);
        EXPECT_EQ(RowText(12, 71, 71), "│");  // no scroll bars on the index frame
        EXPECT_EQ(RowText(23, 40, 40), "─");
      })
      .Press(Key::kRight)
      .Press(Key::kEnter)
      .Then([] { ExpectTitle(" Third "); })
      .Press(Key::kAltF1)
      .Then([] {
        ExpectTitle(" Topic Index ");
        // Going back to the index finds the highlight on Third, the entry that was chosen, and not
        // on Second, where it stood when the index opened.
        EXPECT_EQ(AttrAt(26, 4), kSel);
      })
      .Press(Key::kF1)  // already there
      .Click(11, 4)
      .Then([] { ExpectTitle(" Start "); })
      .Press(Key::kEsc);
  EXPECT_EQ(Run(), kit::kCmdQuit);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(HelpWindowTest, MissingTopicsAreReportedAndChangeNothing) {
  kit::HelpWindow& w = Open(Compile(kBasic));
  EXPECT_EQ(w.ShowTopic(4), helpfile::kHelpNoTopic);
  // No topic has been shown yet, and a failed request leaves this at -1.
  EXPECT_EQ(w.ShownTopic(), -1);
  ASSERT_EQ(w.ShowTopic(1), 0);
  Script().Press(Key::kEsc);
  w.Process();
  // Taken once the topic is on the screen, so that a failed request which redraws or clears a cell
  // shows up as a difference.
  const auto shown = AllCells();
  for (int topic : {4, 6, -1, 70000}) {
    EXPECT_EQ(w.ShowTopic(topic), helpfile::kHelpNoTopic) << topic;
    EXPECT_EQ(w.ShownTopic(), 1);
    EXPECT_EQ(AllCells(), shown) << topic;
  }
  // One code comes from the request before a topic was shown and four from the loop.
  EXPECT_EQ(errors_, std::vector<int>(5, helpfile::kHelpNoTopic));

  // Without an error procedure the error stops the window.
  w.SetErrorProc(nullptr);
  // No key is queued after this, so Process has to end on the remembered error alone.
  w.ShowTopic(4);
  EXPECT_EQ(w.Process(), kit::kCmdError);
}

TEST_F(HelpWindowTest, WithoutIndexEntriesF1DoesNothingAndTopicZeroIsMissing) {
  kit::HelpWindow& w = Open(Compile(".topic 1 Alone\n|a\n"));
  // Topic 0 is the topic index, which exists when the source has .index lines. This source has
  // none.
  EXPECT_EQ(w.ShowTopic(0), helpfile::kHelpNoTopic);
  ASSERT_EQ(w.ShowTopic(1), 0);
  Script().Press(Key::kF1).Then([] { ExpectTitle(" Alone "); }).Press(Key::kEsc);
  EXPECT_EQ(Run(), kit::kCmdQuit);
  // The single code is from the ShowTopic(0) above. F1 adds none, so a missing index is passed
  // over in silence there.
  EXPECT_EQ(errors_, std::vector<int>{helpfile::kHelpNoTopic});
}

TEST_F(HelpWindowTest, PlainHelpGoesPageByPageAndShowsTwentyPages) {
  std::string source = ".topic 1 Pages\n";
  // Page 1 has 30 lines for 19 rows, so L1 to L19 show at first, and End puts L30 on the last row.
  // Two wheel turns up from L5 would pass the top by two lines, and the window stops at L1.
  for (int i = 1; i <= 30; ++i) source += "|L" + std::to_string(i) + "\n";
  source += ".page\n|See [[1|here]]\n";
  // The source has 25 pages, five more than the window will show.
  for (int i = 3; i <= 25; ++i) source += ".page\n|Page " + std::to_string(i) + "\n";
  Open(Compile(source)).ShowTopic(1);
  Script()
      .Then([] {
        EXPECT_EQ(Line(4), "L1");
        EXPECT_EQ(Line(22), "L19");
        EXPECT_EQ(RowText(5, 71, 71), "■");
      })
      .Press(Key::kDown)
      .Then([] { EXPECT_EQ(Line(4), "L2"); })
      .Push(kit::Event::Mouse(kit::EventType::kWheelDown, 40, 10))  // three lines a turn
      .Then([] { EXPECT_EQ(Line(4), "L5"); })
      .Push(kit::Event::Mouse(kit::EventType::kWheelUp, 40, 10))
      .Push(kit::Event::Mouse(kit::EventType::kWheelUp, 40, 10))
      .Then([] { EXPECT_EQ(Line(4), "L1"); })
      .Press(Key::kEnd)
      .Then([] { EXPECT_EQ(Line(22), "L30"); })
      .Press(Key::kHome)
      .Then([] { EXPECT_EQ(Line(4), "L1"); })
      .Press(Key::kTab)  // the next reference is on the next page
      .Then([] {
        EXPECT_EQ(Line(4), "See here");
        EXPECT_EQ(AttrAt(14, 4), kSel);
      })
      .Press(Key::kPgUp)
      .Then([] { EXPECT_EQ(Line(4), "L1"); })
      .Press(Key::kPgDn, 2)
      .Then([] { EXPECT_EQ(Line(4), "Page 3"); })
      .Press(Key::kCtrlEnd)
      .Then([] {
        EXPECT_EQ(Line(4), "Page 20");
        // The slider goes by the pages that can be reached: on page 20 of 25 it already stands on
        // the last track cell above the arrow.
        EXPECT_EQ(RowText(21, 71, 71), "■");
      })
      .Press(Key::kPgDn)
      .Then([] { EXPECT_EQ(Line(4), "Page 20"); })
      .Press(Key::kCtrlPgUp)
      .Click(71, 22)  // the down arrow
      .Then([] { EXPECT_EQ(Line(4), "L2"); })
      .Click(71, 15)  // the track below the slider
      .Then([] { EXPECT_EQ(Line(4), "See here"); })
      .Press(Key::kEsc);
  EXPECT_EQ(Run(), kit::kCmdQuit);
}

TEST_F(HelpWindowTest, ScrollingHelpScrollsSidewaysUpToTheLongestLine) {
  std::string source = ".kind scrolling\n.topic 1 Wide\n|";
  // A hundred digits, so the digit in a cell gives its column in the line modulo ten, and the one
  // at interior column 10 tells how far the text has moved sideways.
  for (int i = 0; i < 10; ++i) source += "0123456789";
  source += "\n|" + std::string(80, '-') + "[[1|far]]\n";
  for (int i = 3; i <= 40; ++i) source += "|L" + std::to_string(i) + "\n";
  Open(Compile(source), Kind::kScrolling).ShowTopic(1);
  Script()
      .Press(Key::kEnd)  // 100 - 61 columns in
      .Then([] {
        // With 39 columns scrolled off, the row runs from digit 39 to digit 99, both of them 9.
        // Ctrl+Right moves by 8 columns and stops at this limit; past it, column 70 would be
        // blank.
        EXPECT_EQ(RowText(4, 10, 10) + RowText(4, 70, 70), "99");
        EXPECT_EQ(RowText(23, 69, 69), "■");
      })
      .Press(Key::kCtrlRight)
      .Then([] { EXPECT_EQ(RowText(4, 70, 70), "9"); })  // no further
      .Press(Key::kHome)
      .Press(Key::kCtrlRight)
      .Then([] { EXPECT_EQ(RowText(4, 10, 10), "8"); })
      .Press(Key::kCtrlLeft)
      .Then([] { EXPECT_EQ(RowText(4, 10, 10), "0"); })
      .Click(70, 23)  // the right arrow
      .Then([] { EXPECT_EQ(RowText(4, 10, 10), "8"); })
      .Press(Key::kTab)  // reveals the reference at column 80
      .Then([] {
        // The text moves no further than needed: column 80 of the line lands on the last interior
        // column, an offset of 20. The rest of the word stays out of sight.
        EXPECT_EQ(RowText(5, 70, 70), "f");
        EXPECT_EQ(AttrAt(70, 5), kSel);
      })
      .Press(Key::kHome)
      .Press(Key::kPgDn)
      .Then([] { EXPECT_EQ(Line(4), "L20"); })
      .Press(Key::kCtrlEnd)
      .Then([] { EXPECT_EQ(Line(22), "L40"); })
      .Press(Key::kCtrlHome)
      .Then([] { EXPECT_EQ(RowText(4, 10, 11), "01"); })
      .Press(Key::kEsc);
  EXPECT_EQ(Run(), kit::kCmdQuit);
}

TEST_F(HelpWindowTest, MouseFollowsReferencesAndClosesBothWays) {
  kit::HelpWindow& w = Open(Compile(kBasic));
  w.ShowTopic(1);
  // Process is called directly here, since Run would swallow the kCmdSelect this test wants to
  // see. The click on plain text chooses nothing, and the same call goes on to the second click.
  Script().Click(40, 10).Click(26, 4);  // plain text, then "the third"
  EXPECT_EQ(w.Process(), kit::kCmdSelect);
  EXPECT_EQ(w.ChosenTopic(), 3);
  Script().RightClick(40, 10);
  EXPECT_EQ(w.Process(), kit::kCmdQuit);
  // Pressing the button on the close mark is enough, no release follows. The answer differs from
  // the right button's, so a caller can tell the two apart.
  Script().MouseDown(12, 3);
  EXPECT_EQ(w.Process(), kit::kCmdClose);
}

TEST_F(HelpWindowTest, ZoomResizeAndMoveThenEraseGivesBackEveryCell) {
  for (int row = 1; row <= kit::kScreenRows; ++row) {
    for (int col = 1; col <= kit::kScreenCols; ++col) {
      // Neighbouring cells differ in character and in colour, so a cell given back one place off
      // is noticed. The highest colour is 80 + 25 * 5 = 205, which fits the byte.
      kit::Screen().Put(col, row, static_cast<uint8_t>('A' + (col * 3 + row) % 26),
                        static_cast<uint8_t>(col + row * 5));
    }
  }
  kit::Screen().SetCursor(5, 6);
  // Must be taken before the window is shown: it is what Erase has to bring back.
  const auto before = AllCells();
  kit::HelpWindow& w = Open(Compile(kBasic));
  w.ShowTopic(1);
  std::vector<kit::Cell> drawn;
  Script()
      .Then([&] { drawn = AllCells(); })
      .Click(70, 3)
      .Then([] {  // full screen
        // The zoomed frame runs from (1,1) to (80,25). The arrow is again one left of the corner,
        // at column 79, which is where the next click goes to undo the zoom.
        EXPECT_EQ(RowText(1, 1, 1) + RowText(1, 79, 80) + RowText(25, 80, 80), "┌↑┐≡");
        EXPECT_EQ(RowText(2, 2, 44), "See Second and the third and one two three.");
        EXPECT_EQ(RowText(24, 80, 80), "▼");
      })
      .Click(79, 1)
      .Then([&] { EXPECT_EQ(AllCells(), drawn); })  // and back
      .Drag(71, 23, 51, 13)
      .Then([&] {  // interior (10,4)-(50,12)
        EXPECT_EQ(RowText(13, 51, 51) + RowText(3, 50, 50), "≡↑");
        // 41 columns are left for a line of 43 characters: it is cut at the edge, not wrapped.
        EXPECT_EQ(RowText(4, 10, 50), "See Second and the third and one two thre");
        // Cells are stored row by row from zero, so column 71 of row 23 is 22 * 80 + 70. The
        // resize has already given back the corner the smaller frame no longer covers.
        EXPECT_EQ(kit::Screen().At(71, 23), before[22 * 80 + 70]);
      })
      .Drag(40, 3, 50, 8)  // the move bar: the frame's corner to (19, 8)
      .Then([] {
        // The drag moves everything by 10 columns and 5 rows: the close mark from column 11 to 21,
        // the first text cell from (10,4) to (20,9).
        EXPECT_EQ(RowText(8, 21, 23), "[■]");
        EXPECT_EQ(RowText(9, 20, 22), "See");
      })
      .Press(Key::kEsc);
  EXPECT_EQ(w.Process(), kit::kCmdQuit);
  // The cursor's place and shape are back when Process returns, whereas the cells come back with
  // Erase.
  EXPECT_EQ(kit::Screen().CursorCol(), 5);
  EXPECT_EQ(kit::Screen().CursorRow(), 6);
  EXPECT_EQ(kit::Screen().GetCursorShape(), kit::CursorShape::kNormal);
  w.Erase();
  EXPECT_EQ(AllCells(), before);
}

// On 24 rows the zoomed window ends on row 24; a resize while it is zoomed
// makes it fill the rows shown again.
TEST_F(HelpWindowTest, ZoomedItFillsTheRowsShownThroughAResize) {
  Script().SetRows(24);
  kit::HelpWindow& w = Open(Compile(kBasic));
  w.ShowTopic(1);
  // The zoomed frame's down arrow is one row above its resize mark: rows 23 and 24 on a 24-row
  // screen, 24 and 25 on a 25-row one. The row count changes from inside the script, while Process
  // is running, so the window must notice it by itself.
  Script()
      .Click(70, 3)
      .Then([] { EXPECT_EQ(RowText(1, 1, 1) + RowText(23, 80, 80) + RowText(24, 80, 80), "┌▼≡"); })
      .Then([this] { Script().SetRows(25); })
      .Then([] { EXPECT_EQ(RowText(24, 80, 80) + RowText(25, 80, 80), "▼≡"); })
      .Then([this] { Script().SetRows(24); })
      .Then([] { EXPECT_EQ(RowText(24, 80, 80), "≡"); })
      .Click(79, 1)
      .Then([] { EXPECT_EQ(RowText(23, 71, 71), "≡"); })  // back to (10,4)-(70,22)
      .Press(Key::kEsc);
  EXPECT_EQ(w.Process(), kit::kCmdQuit);
  w.Erase();
}

// Outside input: topics and names that hold nothing must still show and take
// every key.
TEST_F(HelpWindowTest, EmptyTopicsPagesAndNamesShowAndTakeEveryKey) {
  std::string cutNames = Compile(kBasic);
  // The names are still six letters long. With a width of 2 an entry takes 4 columns, and the
  // names are cut to " St ", " Se " and " Th ".
  cutNames[13] = 2;  // a name width smaller than the names
  struct Case {
    const char* what;
    std::string bytes;
    int topic;
    // Runs as the first step of the script, before a key can change what the topic shows.
    std::function<void()> check;
  };
  const Case cases[] = {
      {"empty topic", Compile(".index 1\n.topic 1 Empty\n"), 1,
       [] {
         ExpectTitle(" Empty ");
         EXPECT_EQ(Line(4), "");
       }},
      {"empty pages", Compile(".topic 1 P\n.page\n.page\n|x\n"), 1, [] { EXPECT_EQ(Line(4), ""); }},
      {"unnamed index entries",
       Compile(".index 1\n.index 2\n.topic 1\n|one [[2|two]]\n.topic 2\n|two\n"), 0,
       [] {
         EXPECT_EQ(RowText(4, 10, 13), "    ");
         // With names of width 0 an entry is two blanks, so the entries start at columns 10 and 12
         // and can be told apart by colour alone.
         EXPECT_EQ(AttrAt(10, 4), kSel);
         EXPECT_EQ(AttrAt(12, 4), kXref);
       }},
      {"names wider than the header says", cutNames, 0,
       [] { EXPECT_EQ(RowText(4, 10, 21), " St  Se  Th "); }},
  };
  const Key keys[] = {Key::kTab, Key::kShiftTab, Key::kUp, Key::kDown, Key::kLeft, Key::kRight,
                      Key::kPgUp, Key::kPgDn, Key::kHome, Key::kEnd, Key::kCtrlHome, Key::kCtrlEnd,
                      Key::kCtrlPgUp, Key::kCtrlPgDn, Key::kCtrlLeft, Key::kCtrlRight,
                      Key::kEnter, Key::kF1, Key::kAltF1, Key::kEnter};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (Kind kind : {Kind::kPlain, Kind::kScrolling}) {
      Open(c.bytes, kind);
      ASSERT_EQ(window_->ShowTopic(c.topic), 0);
      Script().Then(c.check);
      // After the key come clicks in the interior, on the right edge and on the bottom edge, so
      // the mouse meets the state that key left behind.
      for (Key k : keys) Script().Press(k).Click(40, 10).Click(71, 10).Click(40, 23);
      Script().Press(Key::kEsc);
      // The Enter keys and clicks may choose references. Run shows those topics and goes on until
      // the Esc at the end of the script.
      EXPECT_EQ(Run(), kit::kCmdQuit);
      EXPECT_TRUE(errors_.empty());
    }
  }
}

}  // namespace
