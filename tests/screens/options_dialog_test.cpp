// The defaults and advanced options dialogs: the delimiter fields following
// the check box, the copy put back on Ok, and the changes question.
#include "screens/options_dialog.h"

#include <functional>
#include <string>
#include <vector>

#include "kit/commands.h"
#include "merge/configuration.h"
#include "merge/job_settings.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using kit::Key;
using testing_support::AttrAt;

constexpr uint8_t kFocusedButton = 0x2F, kDisabledField = 0x17;

// Where each dialog stands on the screen.
struct Layout {
  const char* name;
  // Opens the dialog and returns once it is closed.
  std::function<void()> open;
  const char* title;
  // Screen rows, counted from 1. preFileWidth is how many characters show at once, not how many
  // the field holds; Ok and Cancel share buttonRow.
  int padRow, preFileRow, preFileWidth, textDelimiterRow, buttonRow;
  int helpIndex;
};
const int kFieldCol = 34, kOkCol = 30, kCancelCol = 41;

// Every row of the defaults dialog is two below its counterpart in the advanced one, while the
// columns are the same.
const Layout kDefaults{"defaults", &screens::DefaultsDialog, " Tamlet Defaults ", 11, 13, 30, 17, 21, 14};
const Layout kAdvanced{"advanced", &screens::AdvancedOptionsDialog, " Advanced Options ", 9, 11, 36, 15, 19, 11};
// Found by GoogleTest when it prints a parameter; without it a failure would show the raw bytes of
// the Layout.
void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

int CursorRow() { return kit::Screen().CursorRow(); }

class OptionsDialogTest : public ScreensTest, public ::testing::WithParamInterface<Layout> {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // Has to follow the base SetUp, which empties the job record and would wipe out a job made
    // earlier.
    screens::NewJob();
  }
  void RunDialog() {
    GetParam().open();
    EXPECT_EQ(Script().Pending(), 0u);
  }
  static char Pad() {
    // This compares pointers, not text. It works because the parameter is a copy of kDefaults or
    // kAdvanced and carries the same title pointer. The two dialogs edit different records, hence
    // the choice.
    return GetParam().title == kDefaults.title ? screens::Configuration.PadCharacter
                                               : screens::JobSettings.PadCharacter;
  }
};

TEST_P(OptionsDialogTest, DelimiterFieldsFollowTheCheckBox) {
  const Layout l = GetParam();
  // The lambdas hold references to locals, which is sound because RunDialog runs the whole script
  // before the test returns.
  Script().Then([&] {
    EXPECT_TRUE(Shows(l.title));
    EXPECT_EQ(AttrAt(kFieldCol, l.textDelimiterRow), kDisabledField);
  });
  // Unmarked: Tab from File Type goes straight to Ok.
  Script().Alt('y').Press(Key::kTab).Then([&] {
    EXPECT_EQ(AttrAt(kOkCol, l.buttonRow), kFocusedButton);
  });
  // Space marks the box, and Tab now stops at the text delimiter instead of passing on to Ok.
  Script().Alt('y').Type(" ").Press(Key::kTab).Then([&] {
    EXPECT_EQ(CursorRow(), l.textDelimiterRow);
    EXPECT_NE(AttrAt(kFieldCol, l.textDelimiterRow), kDisabledField);
  });
  // Unmarked again: the delimiter fields are skipped once the cursor leaves the box.
  Script().Alt('y').Type(" ").Press(Key::kDown).Then([&] {
    EXPECT_EQ(AttrAt(kOkCol, l.buttonRow), kFocusedButton);
    EXPECT_EQ(AttrAt(kFieldCol, l.textDelimiterRow), kDisabledField);
  });
  // Marking and unmarking cancel out, so Esc closes the dialog without the changes question and
  // one key is enough.
  Script().Press(Key::kEsc);
  RunDialog();
}

TEST_P(OptionsDialogTest, DelimitersAreUpperCasedAndMarkersKeepTheirCase) {
  // The pad character is typed as x and must stay x, while q and p are stored as Q and P.
  Script().Alt('h').Type("x").Alt('y').Type(" ").Press(Key::kTab).Type("q").Press(Key::kTab);
  Script().Type("p").Then([] { EXPECT_TRUE(Shows("P")); }).Alt('k');
  RunDialog();
  if (GetParam().title == kDefaults.title) {
    EXPECT_EQ(screens::Configuration.TextDelimiter, 'Q');
    EXPECT_EQ(screens::Configuration.FieldDelimiter, 'P');
    EXPECT_TRUE(screens::Configuration.UseDelimitedFile);
  } else {
    EXPECT_EQ(screens::JobSettings.TextDelimiter, 'Q');
    EXPECT_EQ(screens::JobSettings.FieldDelimiter, 'P');
    EXPECT_TRUE(screens::JobSettings.UseDelimitedFile);
  }
  EXPECT_EQ(Pad(), 'x');
}

TEST_P(OptionsDialogTest, ChangesQuestionOnlyAfterAChange) {
  Script().Press(Key::kEsc);  // nothing changed: nothing asked
  RunDialog();

  // The order matters: n leaves the pad character a space, so typing an underscore is a change
  // again in the second round. After y it would be no change, and nothing would be asked.
  for (const char* answer : {"n", "y"}) {
    SCOPED_TRACE(answer);
    Script().Alt('h').Type("_").Press(Key::kEsc).Then([] {
      EXPECT_TRUE(Shows(" Warning "));
      EXPECT_TRUE(Shows("Save changes?"));
    });
    Script().Type(answer);
    RunDialog();
    EXPECT_EQ(Pad(), *answer == 'y' ? '_' : ' ');
  }
  // Cancel asks the same.
  Script().Alt('h').Type("+").Alt('c').Then([] { EXPECT_TRUE(Shows("Save changes?")); });
  // Esc at the question drops the plus sign and closes the dialog, so the underscore saved by the
  // y round remains.
  Script().Press(Key::kEsc);
  RunDialog();
  EXPECT_EQ(Pad(), '_');
}

TEST_P(OptionsDialogTest, PreFileCodeScrollsAndHoldsEightyCharacters) {
  const Layout l = GetParam();
  std::string typed;
  // The letters repeat every 26 places: place 70 is S (70 % 26 = 18), and places 70 to 79 read
  // STUVWXYZAB.
  for (int i = 0; i < 85; ++i) typed += static_cast<char>('A' + i % 26);
  Script().Alt('e').Type(typed).Then([&] {
    const std::string shown = At(kFieldCol, l.preFileRow, l.preFileWidth);
    EXPECT_NE(shown.find(typed.substr(70, 10)), std::string::npos) << shown;
    // An unscrolled field would contain STUVWXYZAB as well, at places 18 to 27, but it would begin
    // with A. This check is what proves the scrolling.
    EXPECT_NE(shown[0], 'A') << shown;
    EXPECT_EQ(At(kFieldCol + l.preFileWidth, l.preFileRow, 1), " ");  // the field ends there
  });
  Script().Alt('k');
  RunDialog();
  const std::string stored = GetParam().title == kDefaults.title ? screens::Configuration.PreFileCode
                                                                 : screens::JobSettings.PreFileCode;
  // The last five of the 85 letters are refused; the text is not shifted to make room for them.
  EXPECT_EQ(stored, typed.substr(0, 80));
}

TEST_P(OptionsDialogTest, UpOnTheFirstControlIsShiftTab) {
  const Layout l = GetParam();
  // Cancel is last in the tab order, so going back from the first control wraps round to it.
  Script().Press(Key::kUp).Then([&] { EXPECT_EQ(AttrAt(kCancelCol, l.buttonRow), kFocusedButton); });
  // Down wraps from Cancel to the first control, from where Shift-Tab must land where Up did.
  Script().Press(Key::kDown).Press(Key::kShiftTab).Then([&] {
    EXPECT_EQ(AttrAt(kCancelCol, l.buttonRow), kFocusedButton);
  });
  Script().Press(Key::kEsc);
  RunDialog();
}

TEST_P(OptionsDialogTest, HelpUsesTheDialogsTopic) {
  std::vector<int> asked;
  kit::SetHelpProcEverywhere([&](int index) { asked.push_back(index); });
  // Asks for help on the first control, on the check box and on the control before it; all three
  // must give the same topic.
  Script().Press(Key::kF1).Alt('y').Press(Key::kF1).Press(Key::kUp).Press(Key::kF1).Press(Key::kEsc);
  RunDialog();
  // Three copies of the index, {14, 14, 14} for the defaults dialog.
  EXPECT_EQ(asked, std::vector<int>(3, GetParam().helpIndex));
}

// The generator ends the test names in "defaults" or "advanced" instead of a number. GoogleTest
// requires such names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothDialogs, OptionsDialogTest, ::testing::Values(kDefaults, kAdvanced),
                         [](const auto& info) { return std::string(info.param.name); });

class DefaultsDialogTest : public ScreensTest {};

TEST_F(DefaultsDialogTest, OkRewritesTheConfigurationFileEvenUnchanged) {
  // Replaces the file that SetUp wrote, so a version line found afterwards must come from Ok.
  drive_.Write("TAMLET.INI", "stale");
  Script().Alt('k');
  screens::DefaultsDialog();
  const std::string written = drive_.Read("TAMLET.INI");
  EXPECT_NE(written.find("INIVersion="), std::string::npos) << written;
}

TEST_F(DefaultsDialogTest, ShowsTheDefaultFileNames) {
  // Set in memory alone: the dialog shows the record, and rereading the file is left to the menu.
  screens::Configuration.BackgroundName = "C:\\FORMS\\LETTER.TXT";
  Script().Then([] {
    EXPECT_EQ(At(12, 5, 21), "Background File.....:");
    EXPECT_EQ(At(kFieldCol, 5, 19), "C:\\FORMS\\LETTER.TXT");
    EXPECT_EQ(At(33, 16, 24), " [ ] Use Delimited File ");
  });
  Script().Press(Key::kEsc);
  screens::DefaultsDialog();
}

TEST_F(DefaultsDialogTest, YesToTheChangesQuestionWritesTheFile) {
  Script().Alt('h').Type("_").Press(Key::kEsc).Type("y");
  screens::DefaultsDialog();
  EXPECT_NE(drive_.Read("TAMLET.INI").find("PadCharacter=_"), std::string::npos);
}

class AdvancedOptionsDialogTest : public ScreensTest {};

TEST_F(AdvancedOptionsDialogTest, OkChangesTheJobOnlyAndWritesNothing) {
  // This fixture's SetUp leaves the job record empty, so the test makes the job itself.
  screens::NewJob();
  drive_.Write("TAMLET.INI", "stale");
  Script().Alt('a').Type("@").Alt('k');
  screens::AdvancedOptionsDialog();
  EXPECT_EQ(screens::JobSettings.AlphaSubstitute, '@');
  // The default keeps its asterisk: the advanced dialog edits the job's own copy of the options.
  EXPECT_EQ(screens::Configuration.AlphaSubstitute, '*');
  EXPECT_EQ(drive_.Read("TAMLET.INI"), "stale");
}

}  // namespace
}  // namespace screens_test
