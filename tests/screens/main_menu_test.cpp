// The backdrop, the main menu and its Settings submenu, walked with keys.
#include "screens/main_menu.h"

#include <string>
#include <vector>

#include "kit/commands.h"
#include "merge/job_settings.h"
#include "screens/tamlet_backdrop.h"
#include "screens_fixture.h"
#include "support/golden.h"

namespace screens_test {
namespace {

using kit::Key;
using testing_support::AttrAt;
using testing_support::CharAt;

// Screen rows of the menu entries (interior row + 4).
constexpr int kCreateRow = 6, kDeleteRow = 10, kSettingsRow = 12, kAboutRow = 14;
// Attributes hold the background in the high four bits and the foreground in the low four: 0x0E is
// yellow on black.
constexpr uint8_t kSelectedEntry = 0x0E;
// Both edges share background 1 and differ in the foreground, 0 against 9, which gives the boxes
// their raised look.
constexpr uint8_t kDarkEdge = 0x10, kLightEdge = 0x19;

// One line per row, two hex digits per cell.
std::string AttributeMap() {
  std::string map;
  for (int row = 1; row <= kit::kScreenRows; ++row) {
    for (int col = 1; col <= kit::kScreenCols; ++col) {
      static const char* hex = "0123456789ABCDEF";
      // The high half goes first, so a cell of 0x1F reads "1F" in the golden file, as it is
      // written in the constants here.
      map += hex[AttrAt(col, row) >> 4];
      map += hex[AttrAt(col, row) & 15];
    }
    map += '\n';
  }
  return map;
}

// Column 18 lies just right of the hot letter that Create and Open have in column 17. A hot letter
// keeps its own colour on the bar, so testing its cell would miss the highlight. The comparison
// holds in colour; the monochrome bar has another attribute.
bool EntryHighlighted(int row) { return AttrAt(18, row) == kSelectedEntry; }
bool ExitQuestionShown() { return Shows("Are you sure you want to exit Tamlet?"); }
// The title alone would not do: " Tamlet Defaults " and " Tamlet File Settings " contain " Tamlet
// " too. The Create entry tells the menu from those dialogs.
bool MenuShown() { return Shows(" Tamlet ") && Shows("Create Tamlet File"); }

// RunMainMenu returns when the user exits, so a test queues its keys and checks beforehand; each
// check runs while a screen waits for input.
class MainMenuTest : public ScreensTest {
 protected:
  // The script ends with the exit question answered Yes.
  void RunMenu() {
    // These steps go behind whatever the test has queued, so its script must end at the top level
    // of the menu, where x means Exit. A failed ASSERT leaves just the lambda; Enter is still
    // pressed.
    Script().Type("x").Then([] { ASSERT_TRUE(ExitQuestionShown()); }).Press(Key::kEnter);
    screens::RunMainMenu();
    // Steps left over mean the menu returned early and the checks among them never ran.
    EXPECT_EQ(Script().Pending(), 0u);
  }
};

TEST_F(MainMenuTest, FirstScreenIsTheBackdropWithTheMenu) {
  Script().Then([] {
    testing_support::ExpectGolden(testing_support::Snapshot() + "\n", "screens/golden/first_screen.txt");
    testing_support::ExpectGolden(AttributeMap(), "screens/golden/first_screen.attr");
  });
  // The golden files cover the whole screen, so the backdrop has to be drawn before the menu goes
  // on top of it.
  screens::ShowBackdrop();
  RunMenu();
}

TEST_F(MainMenuTest, SeparatorJunctionsJoinTheDarkRightEdge) {
  Script().Then([] {
    // The separators lie between Delete (10) and Settings (12), and between Settings and About
    // (14).
    for (int row : {11, 13}) {
      EXPECT_EQ(CharAt(15, row), 0xC3) << row;  // ├
      EXPECT_EQ(AttrAt(15, row), kLightEdge) << row;
      EXPECT_EQ(CharAt(30, row), 0xC4) << row;  // ─
      EXPECT_EQ(CharAt(42, row), 0xB4) << row;  // ┤
      EXPECT_EQ(AttrAt(42, row), kDarkEdge) << row;
    }
  });
  RunMenu();
}

TEST_F(MainMenuTest, SettingsSubmenuIsAttachedWithDarkRightAndBottomEdges) {
  Script().Type("s").Then([] {
    EXPECT_EQ(At(44, 12, 21), "Configuration Options");
    EXPECT_EQ(At(44, 13, 8), "Defaults");
    // The box is 25 cells wide from column 42, so its right edge is in column 66. Column 42 is
    // also the right edge of the main menu, which the submenu overlaps.
    EXPECT_EQ(At(42, 11, 25), "┌───────────────────────┐");
    EXPECT_EQ(At(42, 14, 25), "└───────────────────────┘");
    EXPECT_EQ(AttrAt(42, 11), kLightEdge);
    EXPECT_EQ(AttrAt(42, 14), kLightEdge);
    // The loop starts at 43 because the lower left corner belongs to the light edge. It takes in
    // the lower right corner, so the loop over the right edge can stop at row 13.
    for (int col = 43; col <= 66; ++col) EXPECT_EQ(AttrAt(col, 14), kDarkEdge) << col;
    for (int row = 11; row <= 13; ++row) EXPECT_EQ(AttrAt(66, row), kDarkEdge) << row;
    EXPECT_EQ(CharAt(66, 12), 0xB3);  // │
    EXPECT_EQ(AttrAt(50, 11), kLightEdge);
    // The highlighted entry's hot letter: white on the bar, not the bar's yellow.
    EXPECT_EQ(AttrAt(44, 12), 0x0F);
    EXPECT_EQ(AttrAt(45, 12), kSelectedEntry);
    EXPECT_EQ(AttrAt(44, 13), 0x1F);
  });
  // Closes the submenu, so that the x from RunMenu reaches the main menu.
  Script().Press(Key::kEsc);
  RunMenu();
}

// Without colours (NO_COLOR, a terminal of none) the highlight, the focused
// button and every hot letter stay apart.
TEST_F(MainMenuTest, WithoutColoursFocusSelectionAndHotLettersStayVisible) {
  // The hot letter on the bar joins the bar's background to the hot foreground: 7 from 0x70 and 9
  // from 0x09 give 0x79.
  static constexpr uint8_t kPlain = 0x07, kReverse = 0x70, kHot = 0x09, kHotOnBar = 0x79;
  Script().SetMonochrome(true);
  Script().Then([] {
    EXPECT_EQ(AttrAt(18, kCreateRow), kReverse);
    EXPECT_EQ(AttrAt(17, kCreateRow), kHotOnBar);
    EXPECT_EQ(AttrAt(17, kCreateRow + 2), kHot);  // the O of Open
    EXPECT_EQ(AttrAt(18, kCreateRow + 2), kPlain);
  });
  Script().Type("x").Then([] {
    const auto yes = testing_support::FindText("Yes"), no = testing_support::FindText("No ");
    // Stops the check before an empty search result is dereferenced.
    ASSERT_TRUE(yes && no);
    // Unlike the menu bar, a focused button does not lend its background to the hot letter: Y is
    // 0x09, not 0x79, and focus shows from the second letter on.
    EXPECT_EQ(AttrAt(yes->col, yes->row), kHot);  // Y, on the focused button
    EXPECT_EQ(AttrAt(yes->col + 1, yes->row), kReverse);
    EXPECT_EQ(AttrAt(no->col, no->row), kHot);
    EXPECT_EQ(AttrAt(no->col + 1, no->row), kPlain);
  });
  // The exit question is already open here, so RunMenu, which would type another x, cannot finish
  // this script.
  Script().Press(Key::kEnter);
  screens::ShowBackdrop();
  screens::RunMainMenu();
  EXPECT_EQ(Script().Pending(), 0u);
}

// Keys at the top level and what they lead to.
TEST_F(MainMenuTest, ExitQuestionFromExitEntryAndEsc) {
  for (const char* how : {"x", "X", "esc", "enter"}) {
    SCOPED_TRACE(how);
    const std::string key = how;
    if (key == "esc") Script().Press(Key::kEsc);
    else if (key == "enter") Script().Press(Key::kEnd).Press(Key::kEnter);
    else Script().Type(key);
    Script().Then([] {
      EXPECT_TRUE(ExitQuestionShown());
      EXPECT_TRUE(Shows(" Warning "));
      EXPECT_FALSE(Shows("Create Tamlet File"));  // the menu is off the screen
    });
    Script().Press(Key::kEnter);
    screens::RunMainMenu();
    EXPECT_EQ(Script().Pending(), 0u);
  }
}

TEST_F(MainMenuTest, NoAtTheExitQuestionKeepsTheHighlight) {
  // Two steps down lead from Create (row 6) over Open (8) to Delete (10). Esc then raises the exit
  // question, and n declines it.
  Script().Press(Key::kDown).Press(Key::kDown).Press(Key::kEsc).Type("n").Then([] {
    EXPECT_FALSE(ExitQuestionShown());
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(EntryHighlighted(kDeleteRow));
    EXPECT_FALSE(EntryHighlighted(kCreateRow));
  });
  // The second Esc answers the question itself and counts as No. Were it taken as Yes, the menu
  // would end with steps still pending.
  Script().Press(Key::kEsc).Then([] { EXPECT_TRUE(ExitQuestionShown()); }).Press(Key::kEsc);
  Script().Then([] { EXPECT_TRUE(EntryHighlighted(kDeleteRow)); });
  RunMenu();
}

TEST_F(MainMenuTest, CreateOpensTheJobDialogForUntitled) {
  Script().Type("c").Then([] {
    EXPECT_TRUE(Shows(" Tamlet File Settings "));
    EXPECT_EQ(At(22, 9, 15), "C:\\UNTITLED.TML");
    EXPECT_FALSE(Shows("Create Tamlet File"));
  });
  Script().Press(Key::kEsc).Then([] {
    EXPECT_FALSE(Shows(" Tamlet File Settings "));
    EXPECT_TRUE(EntryHighlighted(kCreateRow));
  });
  RunMenu();
  // Leaving the dialog with Esc does not take back the new job: its name stays in the record.
  EXPECT_EQ(screens::JobSettings.JobFileName, "C:\\UNTITLED.TML");
}

TEST_F(MainMenuTest, SettingsThenDefaultsOpensTheDefaultsDialog) {
  Script().Type("s").Type("d").Then([] {
    EXPECT_TRUE(Shows(" Tamlet Defaults "));
    EXPECT_FALSE(Shows("Configuration Options"));  // the submenu closed first
  });
  Script().Press(Key::kEsc).Then([] {
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(EntryHighlighted(kSettingsRow));
  });
  RunMenu();
}

TEST_F(MainMenuTest, EscInTheSubmenuClosesOnlyTheSubmenu) {
  Script().Type("s").Then([] { EXPECT_TRUE(Shows("Configuration Options")); });
  Script().Press(Key::kEsc).Then([] {
    EXPECT_FALSE(Shows("Configuration Options"));
    EXPECT_FALSE(ExitQuestionShown());
    EXPECT_TRUE(EntryHighlighted(kSettingsRow));
  });
  RunMenu();
}

TEST_F(MainMenuTest, RightAndLeftOpenTheSubmenuOnlyOnSettings) {
  // On Create, which has no submenu, both arrows do nothing and the bar stays put.
  Script().Press(Key::kRight).Press(Key::kLeft).Then([] {
    EXPECT_FALSE(Shows("Configuration Options"));
    EXPECT_TRUE(EntryHighlighted(kCreateRow));
  });
  // Three steps down reach Settings, since the bar passes over the separator in row 11.
  Script().Press(Key::kDown).Press(Key::kDown).Press(Key::kDown).Press(Key::kRight).Then([] {
    EXPECT_TRUE(Shows("Configuration Options"));
  });
  Script().Press(Key::kRight).Then([] { EXPECT_TRUE(Shows("Configuration Options")); });
  // Esc leaves the bar on Settings, so Left can open the submenu again.
  Script().Press(Key::kEsc).Press(Key::kLeft).Then([] {
    EXPECT_TRUE(Shows("Configuration Options"));
  });
  Script().Press(Key::kEsc);
  RunMenu();
}

TEST_F(MainMenuTest, HelpInTheMenuAndSubmenuUsesIndexZero) {
  std::vector<int> asked;
  kit::SetHelpProcEverywhere([&](int index) { asked.push_back(index); });
  Script().Press(Key::kF1).Type("s").Press(Key::kF1).Press(Key::kEsc);
  RunMenu();
  EXPECT_EQ(asked, (std::vector<int>{0, 0}));
}

// The settings dialogs start from what the file holds, not from memory.
TEST_F(MainMenuTest, SettingsDialogsRereadTheConfigurationFile) {
  // The file is replaced while the menu is already waiting. Memory still holds the defaults from
  // SetUp, so the new values can reach a dialog only by a fresh read.
  Script().Then([this] {
    drive_.Write("TAMLET.INI", "INIVersion=1.00\r\n[OPTIONS]\r\nPadCharacter=@\r\n"
                               "LogFileName=C:\\OTHER.LOG\r\n");
  });
  // Both dialogs have a field at column 34, row 11: the pad character in this one, the log file
  // name in the other.
  Script().Type("s").Type("d").Then([] { EXPECT_EQ(At(34, 11, 1), "@"); }).Press(Key::kEsc);
  Script().Type("s").Type("c").Then([] { EXPECT_EQ(At(34, 11, 12), "C:\\OTHER.LOG"); });
  Script().Press(Key::kEsc);
  RunMenu();
}

// A new delay opens later windows at once; the menu keeps the one it was built with.
TEST_F(MainMenuTest, ExplodeDelayOfLaterDialogsButNotOfTheMenu) {
  // Must be set before RunMenu, because the menu takes its delay when it is built.
  screens::Configuration.ExplodeDelay = 5;
  Script().Type("s").Type("c").Alt('e').Type("9").Alt('k').Then([this] {
    EXPECT_EQ(Script().Sleeps().back(), 5);  // the menu drawn again
    // Forgetting the pauses so far makes the first one in the next check belong to the submenu.
    Script().ForgetSleeps();
  });
  Script().Type("s").Type("d").Then([this] {
    EXPECT_EQ(Script().Sleeps().front(), 5);  // the submenu
    EXPECT_EQ(Script().Sleeps().back(), 9);   // the defaults dialog
  });
  Script().Press(Key::kEsc).Then([this] {
    EXPECT_EQ(Script().Sleeps().back(), 5);
    Script().ForgetSleeps();
  });
  // The about box pauses for 3, neither the old delay of 5 nor the new one of 9.
  Script().Type("a").Then([this] { EXPECT_EQ(Script().Sleeps().back(), 3); });  // the about box
  Script().Press(Key::kEnter);
  RunMenu();
}

TEST_F(MainMenuTest, AboutShowsProductAndVersion) {
  Script().Type("a").Then([] {
    EXPECT_TRUE(Shows("Tamlet"));
    EXPECT_TRUE(Shows("Version 1.00"));
    EXPECT_FALSE(Shows("Create Tamlet File"));
  });
  // The hot letter moved the bar to About, and it is still there when the menu returns.
  Script().Press(Key::kEnter).Then([] { EXPECT_TRUE(EntryHighlighted(kAboutRow)); });
  RunMenu();
}

}  // namespace
}  // namespace screens_test
