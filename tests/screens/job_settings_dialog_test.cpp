// The job settings dialog: validation, the save question, Run, Browse and
// arrow-key navigation, walked with keys.
#include "screens/job_settings_dialog.h"

#include <string>
#include <vector>

#include "kit/commands.h"
#include "merge/job_settings.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using kit::Key;
using screens::JobSettings;
using testing_support::AttrAt;

// Screen rows of the fields (interior row + 7) and buttons; fields start in
// column 22, buttons in column 66.
constexpr int kJobRow = 9, kBackgroundRow = 13, kInputRow = 14, kOutputRow = 15;
constexpr int kOkRow = 9, kBrowseRow = 13;
constexpr int kFieldCol = 22, kButtonCol = 66;
constexpr uint8_t kFocusedButton = 0x2F, kDisabledButton = 0x28;

int CursorRow() { return kit::Screen().CursorRow(); }
bool DialogShown() { return Shows(" Tamlet File Settings "); }
bool BrowseEnabled() { return AttrAt(kButtonCol, kBrowseRow) != kDisabledButton; }
std::string Field(int row) { return At(kFieldCol, row, 39); }
std::string Trimmed(std::string s) { return s.erase(s.find_last_not_of(' ') + 1); }

class JobSettingsDialogTest : public ScreensTest {
 protected:
  // A new job with complete file names and their files on the drive.
  void CompleteJob() {
    drive_.Write("A.TXT", "Dear ****\r\n");
    drive_.Write("B.TXT", "Ann\r\n");
    screens::NewJob();
    JobSettings.BackgroundName = "C:\\A.TXT";
    JobSettings.InputName = "C:\\B.TXT";
    JobSettings.OutputName = "C:\\OUT.TXT";
  }
  void RunDialog() {
    screens::JobSettingsDialog();
    EXPECT_EQ(Script().Pending(), 0u);
  }
};

TEST_F(JobSettingsDialogTest, ShowsTheJobWithBrowseDisabled) {
  CompleteJob();
  JobSettings.Description1 = "Letters";
  Script().Then([] {
    EXPECT_EQ(At(5, kJobRow, 16), "Tamlet File....:");
    EXPECT_EQ(Trimmed(Field(kJobRow)), "C:\\UNTITLED.TML");
    EXPECT_EQ(Trimmed(Field(11)), "Letters");
    EXPECT_EQ(Trimmed(Field(kBackgroundRow)), "C:\\A.TXT");
    EXPECT_EQ(At(5, kOutputRow, 16), "Output File....:");
    for (const char* label : {"Ok", "Cancel", "Browse", "Run", "Advanced"}) {
      EXPECT_TRUE(Shows(label)) << label;
    }
    EXPECT_FALSE(BrowseEnabled());
    EXPECT_EQ(CursorRow(), kJobRow);
  });
  Script().Press(Key::kEsc);
  RunDialog();
}

TEST_F(JobSettingsDialogTest, IncompleteOrDottedNamesAreReportedInOrderWithTheCursorOnTheField) {
  struct Case { const char* background; const char* input; const char* output; const char* message; int row; };
  const Case cases[] = {
      {"C:\\", "C:\\", "C:\\", "Background Filename field is not complete!", kBackgroundRow},
      // A new job's names are the program directory, which need not be the root.
      {"C:\\PROG\\", "C:\\PROG\\", "C:\\PROG\\", "Background Filename field is not complete!", kBackgroundRow},
      {"A", "", "C", "Input Filename field is not complete!", kInputRow},
      {"C:\\DATA\\.TXT", "B", "C", "Background Filename field is not complete!", kBackgroundRow},
      {"A", "  ", "C", "Input Filename field is not complete!", kInputRow},
      {"A", "B", "C:\\", "Output Filename field is not complete!", kOutputRow},
      // Cut to 8.3, a name with a second dot would name another file.
      {"A", "B", "report.2024.out", "Output Filename field has more than one dot!", kOutputRow},
      {"a.b.c", "B", "C", "Background Filename field has more than one dot!", kBackgroundRow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message + std::string(" ") + c.background);
    screens::NewJob();
    JobSettings.BackgroundName = c.background;
    JobSettings.InputName = c.input;
    JobSettings.OutputName = c.output;
    Script().Alt('k').Then([&] {
      EXPECT_TRUE(Shows(" Error! "));
      EXPECT_TRUE(Shows(c.message));
    });
    Script().Press(Key::kEnter).Then([&] {
      EXPECT_TRUE(DialogShown());
      EXPECT_EQ(CursorRow(), c.row);
    });
    Script().Press(Key::kEsc);
    RunDialog();
    EXPECT_FALSE(drive_.Exists("UNTITLED.TML"));
  }
}

TEST_F(JobSettingsDialogTest, NamesAreExpandedWhenValidated) {
  CompleteJob();
  drive_.Write("UNTITLED.TML", "OLD");
  // To the Input field, which turns letters to upper case.
  Script().Press(Key::kTab).Press(Key::kTab).Press(Key::kTab).Type("letter").Then([] {
    EXPECT_EQ(Trimmed(Field(kInputRow)), "LETTER");
  });
  Script().Alt('k').Then([] {
    EXPECT_TRUE(Shows("Save changes to the file C:\\UNTITLED.TML?"));
    EXPECT_TRUE(Shows(" Warning! "));
  });
  // Cancel at the overwrite question keeps the dialog, showing the full name.
  Script().Type("y").Press(Key::kEsc).Then([] {
    EXPECT_EQ(Trimmed(Field(kInputRow)), "C:\\LETTER.");
  });
  Script().Press(Key::kEsc);
  RunDialog();
  EXPECT_EQ(JobSettings.InputName, "C:\\LETTER.");
  EXPECT_EQ(drive_.Read("UNTITLED.TML"), "OLD");
}

// The save question after Ok and Run: whether the job file is written, the
// job run, and the dialog closed.
TEST_F(JobSettingsDialogTest, SaveQuestionOutcomes) {
  struct Case {
    const char* name;
    char button;            // 'k' Ok or 'r' Run
    bool fileExists;
    std::vector<char> answers;  // to the save question, then the overwrite question
    bool saved, ran, staysOpen;
  };
  const Case cases[] = {
      {"ok, no", 'k', false, {'n'}, false, false, false},
      {"ok, yes, new file", 'k', false, {'y'}, true, false, false},
      {"ok, yes, overwrite yes", 'k', true, {'y', 'y'}, true, false, false},
      {"ok, yes, overwrite no", 'k', true, {'y', 'n'}, false, false, false},
      {"ok, yes, overwrite cancel", 'k', true, {'y', 'c'}, false, false, true},
      {"run, no", 'r', false, {'n'}, false, true, false},
      {"run, yes", 'r', false, {'y'}, true, true, false},
      {"run, yes, overwrite cancel", 'r', true, {'y', 'c'}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CompleteJob();
    std::remove(drive_.Host("OUT.TXT").c_str());
    std::remove(drive_.Host("UNTITLED.TML").c_str());
    if (c.fileExists) drive_.Write("UNTITLED.TML", "OLD");
    Script().Alt(c.button);
    for (size_t i = 0; i < c.answers.size(); ++i) {
      if (i == 1) {
        Script().Then([] {
          EXPECT_TRUE(Shows("The file C:\\UNTITLED.TML already exists.  Overwrite?"));
          EXPECT_TRUE(Shows("Cancel"));
        });
      }
      Script().Type(std::string(1, c.answers[i]));
    }
    if (c.staysOpen) Script().Then([] { EXPECT_TRUE(DialogShown()); }).Press(Key::kEsc);
    RunDialog();
    const std::string job = drive_.Read("UNTITLED.TML");
    EXPECT_EQ(c.saved, job.find("TMLVersion=") != std::string::npos) << job;
    EXPECT_EQ(c.ran, drive_.Exists("OUT.TXT"));
    if (c.fileExists && !c.saved) {
      EXPECT_EQ(job, "OLD");
    }
  }
}

// A job file that cannot be made keeps the dialog with the job in it, after
// Ok and after Run (which then runs nothing): closing would lose the job.
TEST_F(JobSettingsDialogTest, ASaveThatFailsKeepsTheDialog) {
  CompleteJob();
  JobSettings.JobFileName = "C:\\NODIR\\JOB.TML";
  JobSettings.Description1 = "typed at length";
  for (char button : {'k', 'r'}) {
    Script().Alt(button).Type("y").Then([] {
      EXPECT_TRUE(Shows("The file C:\\NODIR\\JOB.TML could not be opened."));
    });
    Script().Press(Key::kEnter).Then([] { EXPECT_TRUE(DialogShown()); });
  }
  Script().Press(Key::kEsc);
  RunDialog();
  EXPECT_FALSE(drive_.Exists("OUT.TXT"));
  EXPECT_EQ(JobSettings.Description1, "typed at length");
}

TEST_F(JobSettingsDialogTest, CancelEscAndTheCloseBoxLeaveWithoutAsking) {
  CompleteJob();
  Script().Alt('c');
  RunDialog();
  Script().Press(Key::kEsc);
  RunDialog();
  Script().MouseDown(6, 7);  // the mark of the close box, three columns right of the corner
  RunDialog();
  EXPECT_FALSE(drive_.Exists("UNTITLED.TML"));
}

TEST_F(JobSettingsDialogTest, BrowseServesOnlyTheTemplateAndDataFields) {
  CompleteJob();
  drive_.Write("NEWDATA.TXT", "x");
  drive_.Write("NEWFORM.TXT", "x");
  // Job file name, description: Browse is disabled and its hot letter does nothing.
  Script().Alt('b').Then([] { EXPECT_FALSE(BrowseEnabled()); });
  Script().Press(Key::kTab).Alt('b').Then([] {
    EXPECT_FALSE(BrowseEnabled());
    EXPECT_FALSE(Shows("Browse For"));
  });
  Script().Press(Key::kTab).Then([] { EXPECT_TRUE(BrowseEnabled()); });
  Script().Press(Key::kTab).Alt('b').Then([] { EXPECT_TRUE(Shows(" Browse For Input File ")); });
  Script().Type("newdata.txt").Press(Key::kEnter).Then([] {
    EXPECT_FALSE(Shows("Browse For"));
    EXPECT_EQ(Trimmed(Field(kInputRow)), "C:\\NEWDATA.TXT");
    EXPECT_TRUE(BrowseEnabled());  // the cursor is on Browse itself
  });
  Script().Alt('g').Alt('b').Then([] { EXPECT_TRUE(Shows(" Browse For Background File ")); });
  Script().Press(Key::kEsc).Then([] {
    EXPECT_EQ(Trimmed(Field(kBackgroundRow)), "C:\\A.TXT");  // a cancelled browse changes nothing
  });
  Script().Alt('o').Then([] { EXPECT_FALSE(BrowseEnabled()); });
  Script().Press(Key::kEsc);
  RunDialog();
  EXPECT_EQ(JobSettings.InputName, "C:\\NEWDATA.TXT");
  EXPECT_EQ(JobSettings.BackgroundName, "C:\\A.TXT");
}

// A job opened in a deep directory keeps its names whole, longer than a
// field lets one type: saved, the job goes to its own file and no other.
TEST_F(JobSettingsDialogTest, NamesLongerThanTheFieldsTakeStayWhole) {
  std::string dir = "C:", host;
  for (char c = 'A'; c < 'A' + 13; ++c) {
    dir += "\\DEEPDIR" + std::string(1, c);
    host += "DEEPDIR" + std::string(1, c) + "/";
  }
  drive_.Write(host + "JOBFILE.TML", "OLD");
  drive_.Write(host + "FORM.TXT", "****\r\n");
  CompleteJob();
  JobSettings.JobFileName = dir + "\\JOBFILE.TML";  // 131 characters, the field takes 127
  JobSettings.BackgroundName = dir + "\\FORM.TXT";
  ASSERT_GT(JobSettings.JobFileName.size(), 127u);
  Script().Press(Key::kTab).Press(Key::kTab).Press(Key::kTab).Alt('k').Type("y").Type("y");
  RunDialog();
  EXPECT_EQ(JobSettings.JobFileName, dir + "\\JOBFILE.TML");
  EXPECT_EQ(JobSettings.BackgroundName, dir + "\\FORM.TXT");
  EXPECT_NE(drive_.Read(host + "JOBFILE.TML").find("BackgroundName=" + dir + "\\FORM.TXT\r\n"),
            std::string::npos);
  EXPECT_FALSE(drive_.Exists(host + "JOBFILE"));
}

TEST_F(JobSettingsDialogTest, UpAndDownMoveLikeShiftTabAndTab) {
  CompleteJob();
  Script().Press(Key::kDown).Press(Key::kDown).Press(Key::kDown).Then([] {
    EXPECT_EQ(CursorRow(), kInputRow);
  });
  Script().Press(Key::kUp).Then([] { EXPECT_EQ(CursorRow(), kBackgroundRow); });
  Script().Press(Key::kDown).Press(Key::kDown).Press(Key::kDown).Then([] {
    EXPECT_EQ(AttrAt(kButtonCol, kOkRow), kFocusedButton);  // Down from Output reaches Ok
  });
  Script().Press(Key::kUp).Then([] { EXPECT_EQ(CursorRow(), kOutputRow); });
  Script().Press(Key::kEsc);
  RunDialog();
}

TEST_F(JobSettingsDialogTest, HelpUsesTopicTen) {
  std::vector<int> asked;
  kit::SetHelpProcEverywhere([&](int index) { asked.push_back(index); });
  CompleteJob();
  Script().Press(Key::kF1).Press(Key::kDown).Press(Key::kF1).Alt('g').Alt('b');
  Script().Then([] { EXPECT_TRUE(Shows(" Browse For Background File ")); });
  // Back from the file dialog with the cursor on Browse.
  Script().Press(Key::kF1).Press(Key::kEsc).Press(Key::kF1).Press(Key::kEsc);
  RunDialog();
  EXPECT_EQ(asked, (std::vector<int>{10, 10, 0, 10}));
}

TEST_F(JobSettingsDialogTest, AdvancedOptionsReachTheDiskOnlyWhenTheJobIsSaved) {
  CompleteJob();
  drive_.Write("UNTITLED.TML", "OLD");
  Script().Alt('a').Then([] { EXPECT_TRUE(Shows(" Advanced Options ")); });
  Script().Press(Key::kTab).Press(Key::kTab).Type("_").Alt('k').Then([] {
    EXPECT_FALSE(Shows(" Advanced Options "));
    EXPECT_TRUE(DialogShown());
  });
  Script().Alt('c');
  RunDialog();
  EXPECT_EQ(JobSettings.PadCharacter, '_');
  EXPECT_EQ(drive_.Read("UNTITLED.TML"), "OLD");
}

}  // namespace
}  // namespace screens_test
