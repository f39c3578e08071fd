// The configuration options dialog: the yes/no and number fields, Ok writing
// the file, and the changes question only after a change.
#include "screens/configuration_dialog.h"

#include <string>
#include <vector>

#include "kit/commands.h"
#include "merge/configuration.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using kit::Key;
using screens::Configuration;

// The labels start at column 12 and take 21 cells, so with one blank between them the field
// contents begin at column 34. The tests read the screen by cell position, so a field moved in the
// dialog has to be moved here too.
constexpr int kFieldCol = 34, kLogRow = 10, kLogFileRow = 11, kDelayRow = 13;

class ConfigurationDialogTest : public ScreensTest {
 protected:
  // The keys and checks must be queued before this call, because the dialog runs until it is
  // closed. Steps still pending afterwards mean that it closed too early and some checks never
  // ran.
  void RunDialog() {
    screens::ConfigurationOptionsDialog();
    EXPECT_EQ(Script().Pending(), 0u);
  }
};

TEST_F(ConfigurationDialogTest, ShowsTheOptions) {
  Script().Then([] {
    EXPECT_TRUE(Shows(" Configuration Options "));
    EXPECT_EQ(At(12, kLogRow, 21), "Use Activity Log....:");
    EXPECT_EQ(At(kFieldCol, kLogRow, 1), "Y");
    // The name has 13 characters and 14 cells are read, so the blank at the end shows that nothing
    // follows it in the field.
    EXPECT_EQ(At(kFieldCol, kLogFileRow, 14), "C:\\TAMLET.LOG ");
    EXPECT_EQ(At(12, kDelayRow, 21), "Explode Delay.......:");
    EXPECT_EQ(At(kFieldCol, kDelayRow, 3), "3  ");
  });
  Script().Press(Key::kEsc);
  RunDialog();
}

TEST_F(ConfigurationDialogTest, ActivityLogIsOnOnlyForY) {
  // The field takes a letter other than Y or N and shows it in upper case, but Ok stores it as
  // false.
  Script().Type("x").Then([] { EXPECT_EQ(At(kFieldCol, kLogRow, 1), "X"); });
  Script().Press(Key::kTab).Alt('k');
  RunDialog();
  EXPECT_FALSE(Configuration.UseActivityLog);

  // The second run shows N and not the X typed before, as the field is filled from the stored
  // option.
  Script().Then([] { EXPECT_EQ(At(kFieldCol, kLogRow, 1), "N"); });
  Script().Type("y").Then([] { EXPECT_EQ(At(kFieldCol, kLogRow, 1), "Y"); });
  Script().Alt('k');
  RunDialog();
  EXPECT_TRUE(Configuration.UseActivityLog);
}

TEST_F(ConfigurationDialogTest, OkStoresAndWritesTheOptions) {
  drive_.Write("TAMLET.INI", "stale");
  // Typing after Alt and the letter replaces the old value: the delay of 3 becomes 125, not 3125.
  Script().Alt('l').Type("C:\\RUNS.LOG").Alt('e').Type("12x5").Alt('k');
  RunDialog();
  EXPECT_EQ(Configuration.LogFileName, "C:\\RUNS.LOG");
  EXPECT_EQ(Configuration.ExplodeDelay, 125);  // only digits are taken
  const std::string written = drive_.Read("TAMLET.INI");
  EXPECT_NE(written.find("LogFileName=C:\\RUNS.LOG"), std::string::npos) << written;
  EXPECT_NE(written.find("ExplodeDelay=125"), std::string::npos) << written;
}

TEST_F(ConfigurationDialogTest, ChangesQuestionOnlyAfterAChange) {
  // An untouched dialog must close on the first Esc, so no answer is queued for a question.
  const std::string before = drive_.Read("TAMLET.INI");
  Script().Press(Key::kEsc);
  RunDialog();

  Script().Alt('l').Type("C:\\OTHER.LOG").Press(Key::kEsc).Then([] {
    EXPECT_TRUE(Shows(" Warning "));
    EXPECT_TRUE(Shows("Save changes?"));
  });
  Script().Type("n");
  RunDialog();
  EXPECT_EQ(Configuration.LogFileName, "C:\\TAMLET.LOG");
  EXPECT_EQ(drive_.Read("TAMLET.INI"), before);

  // Leaving with Alt+C asks the same question as Esc, and y saves. A delay of 0 is a valid value
  // and is written as such.
  Script().Alt('e').Type("0").Alt('c').Type("y");
  RunDialog();
  EXPECT_EQ(Configuration.ExplodeDelay, 0);
  EXPECT_NE(drive_.Read("TAMLET.INI").find("ExplodeDelay=0"), std::string::npos);
}

TEST_F(ConfigurationDialogTest, HelpUsesTopicThirteen) {
  std::vector<int> asked;
  kit::SetHelpProcEverywhere([&](int index) { asked.push_back(index); });
  // F1 is pressed at three places in the dialog and must ask for the same topic each time, so the
  // topic does not depend on the focused field.
  Script().Press(Key::kF1).Press(Key::kDown).Press(Key::kDown).Press(Key::kF1);
  Script().Press(Key::kDown).Press(Key::kF1).Press(Key::kEsc);
  RunDialog();
  EXPECT_EQ(asked, (std::vector<int>{13, 13, 13}));
}

}  // namespace
}  // namespace screens_test
