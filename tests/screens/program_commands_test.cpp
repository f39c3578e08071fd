// The program's command-table additions: F1 reaches ShowHelp everywhere and
// Up/Down are the dialogs' arrow commands.
#include "screens/program_commands.h"

#include <fstream>
#include <iterator>
#include <string>

#include "kit/commands.h"
#include "screens/configuration_dialog.h"
#include "screens/main_menu.h"
#include "screens/show_help.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using kit::Key;

class ProgramCommandsTest : public ScreensTest {};

// The arrow commands belong to the dialog table alone: the menu table answers kCmdNone for Up.
TEST_F(ProgramCommandsTest, UpAndDownAreTheArrowCommandsInDialogs) {
  const kit::CommandTable& dialog = kit::Commands(kit::TableKind::kDialog);
  EXPECT_EQ(dialog.Lookup(Key::kUp), kit::kCmdArrowUp);
  EXPECT_EQ(dialog.Lookup(Key::kDown), kit::kCmdArrowDown);
  EXPECT_EQ(kit::Commands(kit::TableKind::kMenu).Lookup(Key::kUp), kit::kCmdNone);
}

TEST_F(ProgramCommandsTest, HelpWithoutTheHelpFileIsReported) {
  // From the menu and from a dialog alike.
  Script().Press(Key::kF1).Then([] {
    EXPECT_TRUE(Shows(" Error! "));
    EXPECT_TRUE(Shows("Unable to locate file C:\\TAMLET.HLP."));
  });
  // Enter closes the first error box, then "s" and "c" lead from the menu to a dialog, where F1 is
  // tried again.
  Script().Press(Key::kEnter).Type("s").Type("c").Press(Key::kF1).Then([] {
    EXPECT_TRUE(Shows("Unable to locate file C:\\TAMLET.HLP."));
  });
  // The whole script has to be queued before RunMainMenu, which takes its events from it; these
  // last keys close the second box, leave the dialog and end the menu.
  Script().Press(Key::kEnter).Press(Key::kEsc).Type("x").Press(Key::kEnter);
  screens::RunMainMenu();
  // Nothing pending means that both checks really ran; a check left in the queue would otherwise
  // go unnoticed.
  EXPECT_EQ(Script().Pending(), 0u);
}

TEST_F(ProgramCommandsTest, HelpWithTheHelpFileShowsNoError) {
  std::ifstream shipped(std::string(TAMLET_BINARY_DIR) + "/TAMLET.HLP", std::ios::binary);
  drive_.Write("TAMLET.HLP", std::string(std::istreambuf_iterator<char>(shipped), {}));
  // The check runs while the help screen waits for a key, so it sees that screen before Esc closes
  // it.
  Script().Then([] { EXPECT_FALSE(Shows(" Error! ")); }).Press(Key::kEsc);
  screens::ShowHelp(13);
  EXPECT_EQ(Script().Pending(), 0u);
}

}  // namespace
}  // namespace screens_test
