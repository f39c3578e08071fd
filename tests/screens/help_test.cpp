// F1 in the program's screens: the help window over the shipped TAMLET.HLP,
// and the boxes for a help file that is missing or cannot be used.
#include "screens/show_help.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/palettes.h"
#include "dialogs/select_file.h"
#include "helpfile/help_file.h"
#include "screens/job_settings_dialog.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using kit::Key;
using testing_support::AllCells;
using testing_support::AttrAt;
using testing_support::FindText;

// The screen attribute of the reference that has the selection. Looking for it shows that
// something is selected without knowing the text of the reference.
constexpr uint8_t kSelectedReference = 0x9F;

// Reads in binary mode so that the bytes arrive unchanged. A file that cannot be opened gives an
// empty string and no error here, so SetUp has to check the result.
std::string ShippedHelp() {
  std::ifstream in(std::string(TAMLET_BINARY_DIR) + "/TAMLET.HLP", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The help window's frame is (9,3)-(71,23): titles stand on row 3.
bool TitleShown(const std::string& name) {
  // The blanks around the name keep it from matching part of a longer title, and the row test
  // rules out the same words in the text of a topic.
  const auto at = FindText(" " + name + " ");
  return at.has_value() && at->row == 3;
}

// Counts cells, not references, inside the frame only: a selected reference of five characters
// adds five. Callers should therefore compare the result with zero.
int SelectedReferenceCells() {
  int n = 0;
  for (int row = 4; row <= 22; ++row) {
    for (int col = 10; col <= 70; ++col) n += AttrAt(col, row) == kSelectedReference;
  }
  return n;
}

class HelpTest : public ScreensTest {
 protected:
  // The same bytes are used twice: file_ lets the tests look up topics and names, and the copy on
  // the drive is what the help window opens. The base SetUp comes first because it belongs to the
  // fixture that supplies the drive.
  void SetUp() override {
    ScreensTest::SetUp();
    shipped_ = ShippedHelp();
    ASSERT_EQ(file_.OpenBytes(shipped_), 0) << "TAMLET.HLP is built with the help compiler";
    drive_.Write("TAMLET.HLP", shipped_);
  }

  std::string shipped_;
  helpfile::HelpFile file_;
};

TEST_F(HelpTest, F1InTheJobSettingsDialogWalksTopicsAndGivesTheDialogBack) {
  // The titles to expect are taken from the help file, so the test still holds when the references
  // of this topic are edited. A reference to topic 10 itself is left out, since following it would
  // not change the title.
  ASSERT_EQ(file_.LoadTopic(10), 0);
  std::vector<std::string> targets;
  for (const helpfile::HelpReference& ref : file_.CurrentTopic().references) {
    if (ref.topic != 10) targets.push_back(file_.TopicName(ref.topic));
  }
  screens::NewJob();
  std::vector<kit::Cell> dialog;
  int cursorRow = 0, cursorCol = 0;
  // The steps run later, inside JobSettingsDialog, and capture local variables by reference. Those
  // variables must stay alive until that call returns.
  Script()
      .Then([&] {
        dialog = AllCells();
        cursorCol = kit::Screen().CursorCol();
        cursorRow = kit::Screen().CursorRow();
      })
      .Press(Key::kF1)
      .Then([] { EXPECT_TRUE(TitleShown("Job Settings")); })
      .Press(Key::kTab)
      .Then([] { EXPECT_GT(SelectedReferenceCells(), 0); })
      .Press(Key::kEnter)
      .Then([&] {
        EXPECT_FALSE(TitleShown("Job Settings"));
        // Which reference Tab selects is left open; the title only has to be that of one of the
        // targets.
        EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), TitleShown));
      })
      .Press(Key::kAltF1)
      .Then([] { EXPECT_TRUE(TitleShown("Job Settings")); })
      .Press(Key::kEsc)
      .Then([&] {
        // Closing help must restore every cell as well as the position and shape of the cursor,
        // compared with the snapshot taken before F1.
        EXPECT_EQ(AllCells(), dialog);
        EXPECT_EQ(kit::Screen().CursorCol(), cursorCol);
        EXPECT_EQ(kit::Screen().CursorRow(), cursorRow);
        EXPECT_EQ(kit::Screen().GetCursorShape(), kit::CursorShape::kNormal);
      })
      .Press(Key::kTab)  // the focus is where it was: Tab goes on to Description
      .Then([] { EXPECT_EQ(kit::Screen().CursorRow(), 11); })
      .Press(Key::kEsc);
  screens::JobSettingsDialog();
  EXPECT_EQ(Script().Pending(), 0u);
}

TEST_F(HelpTest, F1InTheFileSelectionDialogShowsTheTopicIndex) {
  Script()
      .Press(Key::kF1)
      .Then([] {
        EXPECT_TRUE(TitleShown("Topic Index"));
        const auto first = FindText(" Main Menu ");
        ASSERT_TRUE(first.has_value());
        // The first entry is selected as soon as the index opens, which the walk through the whole
        // index further down depends on.
        EXPECT_EQ(AttrAt(first->col, first->row), kSelectedReference);
      })
      .Press(Key::kEsc)
      .Then([] {
        EXPECT_TRUE(Shows(" File Open "));
        EXPECT_FALSE(Shows("Topic Index"));
      })
      .Press(Key::kEsc);
  // Leaving the file dialog with Esc gives an empty name, even after help was opened over it.
  EXPECT_EQ(dialogs::SelectFile(" File Open ", "C:\\*.TML", dialogs::GreyPalette, false, 0), "");
  EXPECT_EQ(Script().Pending(), 0u);
}

TEST_F(HelpTest, AHelpFileThatCannotServeTheRequestIsReportedAndTheScreenGoesOn) {
  std::string badIdentifier = shipped_, tooBig = shipped_;
  badIdentifier[0] = 'X';
  // With both bytes at FF the pair reads as 65535 in either byte order.
  tooBig[6] = tooBig[7] = '\xFF';  // a text buffer larger than one block
  struct Case {
    const char* what;
    std::optional<std::string> file;
    int helpIndex;
    std::string text;
  };
  const Case cases[] = {
      {"missing", std::nullopt, 10, "Unable to locate file C:\\TAMLET.HLP."},
      {"wrong identifier", badIdentifier, 10, "Could not initialize help window.  Error=8220"},
      {"shorter than its header", shipped_.substr(0, 20), 10,
       "Could not initialize help window.  Error=100"},
      {"too big for memory", tooBig, 10, "Could not initialize help window.  Error=8"},
      {"topic above the highest", shipped_, 999, "Error = 18221"},
      {"absent topic", shipped_, 4, "Error = 18221"},
  };
  // A pattern over the whole screen makes any cell that the error box fails to restore show up in
  // the comparison below.
  kit::Screen().Fill({1, 1, kit::kScreenCols, kit::kScreenRows}, 0xB1, 0x17);
  const auto before = AllCells();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp has already written a good help file, so it must go first, or the case without a file
    // would find that one.
    std::remove(drive_.Host("TAMLET.HLP").c_str());
    if (c.file) drive_.Write("TAMLET.HLP", *c.file);
    Script()
        .Then([&] {
          EXPECT_TRUE(Shows(" Error! "));
          // Without the blank at the end, "Error=8" would also be found in "Error=8220", and the
          // wrong error would pass.
          EXPECT_TRUE(Shows(c.text + " ")) << c.text;  // the whole number
        })
        .Press(Key::kF1)  // help over the box would be help over help
        .Then([] { EXPECT_FALSE(Shows("Topic Index")); })
        .Press(Key::kEnter);
    screens::ShowHelp(c.helpIndex);
    EXPECT_EQ(Script().Pending(), 0u);
    EXPECT_EQ(AllCells(), before);
  }
}

// Without a TAMLET.HLP in the program directory F1 opens the shipped one by
// its host path, which no drive maps; one in the program directory comes first.
TEST_F(HelpTest, TheShippedHelpFileOpensByHostPathUnlessTheProgramDirectoryHoldsOne) {
  drive_.Write("share/TAMLET.HLP", shipped_);
  // Created after the fixture's drive, so C: now leads here, while the shared file is still
  // reached through the host path of the first drive.
  testing_support::TempDrive work;  // drive C: maps another directory only
  screens::SetSharedHelpFile(drive_.Host("share/TAMLET.HLP"));
  Script()
      .Then([] { EXPECT_TRUE(TitleShown("Topic Index")); })
      .Press(Key::kEsc);
  screens::ShowHelp(0);
  std::string badIdentifier = shipped_;
  badIdentifier[0] = 'X';
  // A damaged file in the program directory shows which one is opened: error 8220 can only come
  // from this copy, as the shared file is good.
  work.Write("TAMLET.HLP", badIdentifier);
  Script()
      .Then([] { EXPECT_TRUE(Shows("Could not initialize help window.  Error=8220 ")); })
      .Press(Key::kEnter);
  screens::ShowHelp(0);
  // The shared path outlives this test, so it is cleared for the tests that follow.
  screens::SetSharedHelpFile("");
  EXPECT_EQ(Script().Pending(), 0u);
}

// Emphasised words that looked like cross-references would be taken for
// links that cannot be followed.
TEST(HelpColours, EmphasisStandsApartFromTextAndCrossReferences) {
  using kit::Role;
  const kit::ColorSet& colours = dialogs::MessageColours;
  // The emphasis roles are not compared with each other, so two of them may share a colour.
  for (Role emphasis : {Role::kHelp1, Role::kHelp2, Role::kHelp3}) {
    for (Role other : {Role::kText, Role::kXref, Role::kSelXref}) {
      EXPECT_NE(colours[emphasis], colours[other])
          << static_cast<int>(emphasis) << " and " << static_cast<int>(other);
    }
  }
}

TEST_F(HelpTest, EveryEntryOfTheShippedIndexShowsItsTopic) {
  // With an empty index the loop would queue nothing and the test would pass without checking a
  // topic.
  ASSERT_FALSE(file_.Index().empty());
  // All the steps are queued first and then run in a single help window. Each round opens the
  // selected entry, returns to the index with Alt+F1 and moves on with Tab, so Index() must list
  // the topics in the order in which Tab reaches them.
  for (uint16_t topic : file_.Index()) {
    // The step below takes a copy of the name, because this variable is gone by the time the
    // script runs.
    const std::string name = file_.TopicName(topic);
    Script()
        .Then([] { EXPECT_TRUE(TitleShown("Topic Index")); })
        .Press(Key::kEnter)
        .Then([name] {
          EXPECT_TRUE(TitleShown(name)) << name;
          EXPECT_FALSE(Shows(" Error! ")) << name;
        })
        .Press(Key::kAltF1)
        .Press(Key::kTab);
  }
  Script().Press(Key::kEsc);
  screens::ShowHelp(0);
  EXPECT_EQ(Script().Pending(), 0u);
}

}  // namespace
}  // namespace screens_test
