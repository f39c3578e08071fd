// The vertical menu: its keys, submenus, what it leaves on the screen, help
// and the mouse.
#include <gtest/gtest.h>

#include "kit/commands.h"
#include "kit/kit.h"
#include "kit/menu.h"
#include "role_colors.h"
#include "support/headless_screen.h"

namespace kit_test {
namespace {

using kit::Event;
using kit::Key;
using kit::Role;
using testing_support::AllCells;
using testing_support::AttrAt;
using testing_support::CharAt;
using testing_support::FindText;
using testing_support::RowText;

enum : int { kCreate = 101, kOpen, kSettings, kConfig, kDefaults, kClose, kExit };

// A menu like the program's: a separator on each side of an entry that opens
// a submenu, and two entries sharing the hot letter C.
struct TestMenus {
  TestMenus() {
    top.AddItem(1, "&Create", kCreate, 3);
    top.AddItem(2, "&Open", kOpen, 4);
    top.AddSeparator(3);
    top.AddItem(4, "&Settings", kSettings);
    top.AddSeparator(5);
    top.AddItem(6, "&Close", kClose);
    top.AddItem(7, "E&xit", kExit);
    sub.AddItem(1, "&Configuration Options", kConfig, 13);
    sub.AddItem(2, "&Defaults", kDefaults, 14);
    top.AttachSubmenu(kSettings, &sub);
  }
  kit::Menu top{{16, 5, 41, 11}, DistinctColors()};
  kit::Menu sub{{43, 8, 65, 9}, DistinctColors()};
};

class MenuTest : public testing_support::ScreenTest {
 protected:
  ~MenuTest() override { kit::SetHelpProcEverywhere(nullptr); }
};

Event K(Key k) { return Event::OfKey(k); }
Event C(char c) { return Event::OfChar(static_cast<uint8_t>(c)); }
Event Ctl(char c) { return Event::OfCtrl(c); }

TEST_F(MenuTest, KeySequencesAndWhatTheyChoose) {
  const int kEsc = 0;  // the menu was left with Esc
  const struct { std::vector<Event> keys; int answer; } cases[] = {
      {{K(Key::kEnter)}, kCreate},
      {{K(Key::kDown), K(Key::kEnter)}, kOpen},
      {{K(Key::kDown), K(Key::kDown), K(Key::kEnter), K(Key::kEnter)}, kConfig},  // over a separator
      {{K(Key::kUp), K(Key::kEnter)}, kExit},                                     // round the top
      {{Ctl('X'), K(Key::kEnter)}, kOpen},
      {{Ctl('Z'), K(Key::kEnter)}, kOpen},
      {{Ctl('E'), K(Key::kEnter)}, kExit},
      {{Ctl('W'), K(Key::kEnter)}, kExit},
      {{K(Key::kEnd), K(Key::kEnter)}, kExit},
      {{K(Key::kEnd), K(Key::kHome), K(Key::kEnter)}, kCreate},
      {{Ctl('Q'), C('c'), K(Key::kEnter)}, kExit},
      {{K(Key::kEnd), Ctl('Q'), Ctl('R'), K(Key::kEnter)}, kCreate},
      {{C('x')}, kExit},
      {{C('O')}, kOpen},
      {{C('c')}, kClose},  // the next C after the highlighted Create
      {{K(Key::kEnd), C('c')}, kCreate},
      {{C('q'), K(Key::kEnter)}, kCreate},  // no entry has it
      {{C('s'), C('d')}, kDefaults},
      {{C('s'), K(Key::kEsc), K(Key::kDown), K(Key::kEnter)}, kClose},
      {{K(Key::kRight), K(Key::kEnter)}, kCreate},  // no submenu there
      {{K(Key::kDown), K(Key::kDown), K(Key::kRight), K(Key::kEnter)}, kConfig},
      {{K(Key::kDown), K(Key::kDown), K(Key::kLeft), K(Key::kEnter)}, kConfig},
      {{K(Key::kDown), K(Key::kDown), Ctl('D'), C('d')}, kDefaults},
      {{K(Key::kDown), K(Key::kDown), Ctl('S'), K(Key::kEnter)}, kConfig},
      {{C('s'), K(Key::kLeft), K(Key::kRight), K(Key::kDown), K(Key::kEnter)}, kDefaults},
      {{K(Key::kEsc)}, kEsc},
      {{C('s'), K(Key::kEsc), K(Key::kEsc)}, kEsc},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    TestMenus menus;
    for (const Event& e : cases[i].keys) Script().Push(e);
    const int answer = menus.top.Process();
    if (cases[i].answer == kEsc) {
      EXPECT_TRUE(menus.top.Cancelled()) << "case " << i;
      EXPECT_EQ(answer, kit::kCmdQuit) << "case " << i;
    } else {
      EXPECT_FALSE(menus.top.Cancelled()) << "case " << i;
      EXPECT_EQ(answer, cases[i].answer) << "case " << i;
    }
    EXPECT_EQ(Script().Pending(), 0u) << "case " << i;
  }
}

TEST_F(MenuTest, EntriesSeparatorsAndHotLettersAreDrawnInTheirRoles) {
  TestMenus menus;
  menus.top.AddFramePiece(27, 3, "\xB4", 0x99);  // the caller redraws a junction
  menus.top.Draw();

  EXPECT_EQ(RowText(5, 16, 41), " Create                   ");
  EXPECT_EQ(AttrAt(16, 5), RoleAttr(Role::kSelItem));  // the bar spans the width
  // The hot letter inside the bar: its own colour on the bar's background.
  EXPECT_EQ(AttrAt(17, 5), (RoleAttr(Role::kSelItem) & 0xF0) | (RoleAttr(Role::kHighItem) & 0x0F));
  EXPECT_EQ(AttrAt(18, 5), RoleAttr(Role::kSelItem));
  EXPECT_EQ(AttrAt(41, 5), RoleAttr(Role::kSelItem));
  EXPECT_EQ(AttrAt(17, 6), RoleAttr(Role::kHighItem));  // O
  EXPECT_EQ(AttrAt(18, 6), RoleAttr(Role::kText));
  EXPECT_EQ(AttrAt(18, 11), RoleAttr(Role::kHighItem));  // the x of Exit

  std::string separator = "├";
  for (int i = 0; i < 26; ++i) separator += "─";
  EXPECT_EQ(RowText(7, 15, 42), separator + "┤");
  EXPECT_EQ(AttrAt(15, 7), RoleAttr(Role::kFrame));
  EXPECT_EQ(AttrAt(30, 7), RoleAttr(Role::kFrame));
  EXPECT_EQ(AttrAt(42, 7), 0x99);
}

TEST_F(MenuTest, ASubmenuOpensBesideTheMenuAndLeavesNothingBehind) {
  TestMenus menus;
  menus.top.SetCurrentCommand(kSettings);
  menus.top.Draw();
  const std::vector<kit::Cell> before = AllCells();

  bool subShown = false;
  kit::Commands(kit::TableKind::kMenu).SetHelpProc([&](int) {
    subShown = FindText("Configuration Options") == testing_support::ScreenPos{44, 8};
  });
  Script().Press(Key::kRight).Press(Key::kF1).Press(Key::kEsc).Press(Key::kEsc);
  menus.top.Process();
  EXPECT_TRUE(subShown);
  EXPECT_EQ(AllCells(), before);

  Script().Press(Key::kRight).Press(Key::kEnter);  // a choice closes the submenu first
  EXPECT_EQ(menus.top.Process(), kConfig);
  EXPECT_EQ(AllCells(), before);
  EXPECT_EQ(menus.top.CurrentCommand(), kSettings);
}

TEST_F(MenuTest, F1CallsTheHelpProcedureWithTheEntrysHelpIndex) {
  TestMenus menus;
  std::vector<int> topics;
  kit::Commands(kit::TableKind::kMenu).SetHelpProc([&](int topic) { topics.push_back(topic); });
  Script().Press(Key::kF1).Press(Key::kDown).Press(Key::kF1).Type("s").Press(Key::kF1);
  Script().Press(Key::kEsc).Press(Key::kEsc);
  menus.top.Process();
  EXPECT_EQ(topics, (std::vector<int>{3, 4, 13}));
}

TEST_F(MenuTest, TheHighlightStaysBetweenRuns) {
  TestMenus menus;
  Script().Press(Key::kDown).Press(Key::kEsc);
  menus.top.Process();
  EXPECT_EQ(menus.top.CurrentCommand(), kOpen);
  Script().Press(Key::kEnter);
  EXPECT_EQ(menus.top.Process(), kOpen);
}

TEST_F(MenuTest, MouseClicksChooseEntriesAndAClickOutsideClosesTheSubmenu) {
  TestMenus menus;
  Script().Click(20, 6);
  EXPECT_EQ(menus.top.Process(), kOpen);

  Script().Click(20, 8).Click(50, 9);  // Settings, then Defaults in the submenu
  EXPECT_EQ(menus.top.Process(), kDefaults);

  // The release of a button that went down elsewhere (on the close box of a
  // box that has just closed) chooses nothing.
  Script().Push(Event::Mouse(kit::EventType::kMouseUp, 20, 6)).Press(Key::kEsc);
  menus.top.Process();
  EXPECT_TRUE(menus.top.Cancelled());

  menus.top.Draw();
  const std::vector<kit::Cell> before = AllCells();
  Script().Click(20, 8).Click(70, 20).RightClick(70, 20);
  EXPECT_EQ(menus.top.Process(), kit::kCmdQuit);
  EXPECT_TRUE(menus.top.Cancelled());
  EXPECT_EQ(AllCells(), before);
}

}  // namespace
}  // namespace kit_test
