#include "dialogs/select_file.h"

#include <gtest/gtest.h>

#include "dos/drives.h"
#include "kit/kit.h"
#include "screen_probe.h"
#include "support/temp_drive.h"

namespace dialogs {
namespace {

using dialogs_test::Find;
using dialogs_test::ScreenProbe;
using dialogs_test::UseProbe;
using kit::Cell;
using kit::Key;

class SelectFileTest : public testing_support::DriveTest {
 protected:
  void SetUp() override {
    for (const char* f : {"DATA/JOB1.TML", "DATA/OLD.BAK", "DATA/NOTES.TXT", "DATA/SUB/A.TML",
                          "DATA/PLAIN/README"}) {
      drive_.Write(f, "x");
    }
    drive_.Write("DATA/JOB9.TML/keep", "a directory named like a job file");
    probe_ = &UseProbe();
  }
  std::string Select(const std::string& mask) {
    const std::string chosen = SelectFile(" File Open ", mask, GreyPalette, true, 3);
    EXPECT_EQ(probe_->Pending(), 0u);
    return chosen;
  }
  ScreenProbe* probe_ = nullptr;
};

TEST_F(SelectFileTest, ABareNameGetsTheMasksExtension) {
  probe_->Type("job1").Press(Key::kEnter);
  EXPECT_EQ(Select("C:\\DATA\\*.TML"), "C:\\DATA\\JOB1.TML");
}

TEST_F(SelectFileTest, ANameThatIsNoFileIsRefusedSilentlyAndEscGivesNothing) {
  probe_->Type("job3").Press(Key::kEnter);
  probe_->Press(Key::kEnter);  // still the name JOB3: still refused
  probe_->Press(Key::kEsc);
  EXPECT_EQ(Select("C:\\DATA\\*.TML"), "");
  EXPECT_EQ(Find(probe_->AtLastEvent(), " Error! ").row, 0);
  EXPECT_NE(Find(probe_->AtLastEvent(), " File Open ").row, 0);
}

TEST_F(SelectFileTest, ADirectoryIsNoFile) {
  // JOB9.TML is a directory: the dialog changes into it, and Enter on its
  // empty file list chooses nothing.
  probe_->Type("job9.tml").Press(Key::kEnter).Press(Key::kTab).Press(Key::kEnter).Press(Key::kEsc);
  EXPECT_EQ(Select("C:\\DATA\\*.TML"), "");
}

TEST_F(SelectFileTest, ANewPatternThenAPickFromTheList) {
  probe_->Type("*.BAK").Press(Key::kEnter);
  probe_->Press(Key::kTab).Press(Key::kEnter);
  EXPECT_EQ(Select("C:\\DATA\\*.TML"), "C:\\DATA\\OLD.BAK");
  EXPECT_NE(Find(probe_->AtLastEvent(), "OLD.BAK").row, 0);
  EXPECT_EQ(Find(probe_->AtLastEvent(), "JOB1.TML").row, 0);
}

TEST_F(SelectFileTest, AnEmptyMaskIsEveryFileOfTheCurrentDirectory) {
  ASSERT_EQ(dos::ChangeDirectory("C:\\DATA\\PLAIN"), 0);
  probe_->Type("readme").Press(Key::kEnter);  // "*.*" adds no extension
  EXPECT_EQ(Select(""), "C:\\DATA\\PLAIN\\README");
  EXPECT_NE(Find(probe_->AtLastEvent(), "C:\\DATA\\PLAIN").row, 0);
}

TEST_F(SelectFileTest, DownTheDirectoryListAndBack) {
  // Directories: "..", "JOB9.TML", "PLAIN", "SUB", "[C:]".
  probe_->Press(Key::kTab).Press(Key::kTab).Press(Key::kEnd).Press(Key::kUp).Press(Key::kEnter);
  probe_->Press(Key::kShiftTab).Press(Key::kEnter);
  EXPECT_EQ(Select("C:\\DATA\\*.TML"), "C:\\DATA\\SUB\\A.TML");
}

TEST_F(SelectFileTest, TheWaitingWindowThenTheDialogInTheLibraryFrame) {
  probe_->Press(Key::kEsc);
  Select("C:\\DATA\\*.TML");
  bool waited = false;
  for (const kit::CellScreen& s : probe_->Presented()) {
    const dialogs_test::Place at = Find(s, "Reading directory...  Please wait.");
    if (at.row == 0) continue;
    waited = true;
    EXPECT_EQ(at.row, 10);
    EXPECT_EQ(at.col, 20 + (42 - 34) / 2);
    EXPECT_EQ(s.At(at.col, 10).attr, 0x70);
    EXPECT_EQ(s.At(19, 9), (Cell{0xDA, 0x70}));  // sunken
    EXPECT_EQ(s.At(62, 11), (Cell{0xD9, 0x7F}));
  }
  EXPECT_TRUE(waited);

  const kit::CellScreen& s = probe_->AtLastEvent();  // interior (17, 6)-(63, 20)
  EXPECT_EQ(Find(s, " File Open ").row, 5);
  EXPECT_EQ(s.At(16, 5), (Cell{0xDA, 0x7F}));
  EXPECT_EQ(s.At(64, 21), (Cell{0xD9, 0x70}));
  EXPECT_EQ(s.Text(5, 18, 20), "[\xFE]");
  EXPECT_EQ(Find(s, "File name:"), (dialogs_test::Place{18, 7}));
  EXPECT_EQ(s.Text(7, 29, 33), "*.TML");
  EXPECT_EQ(Find(s, "Directory:"), (dialogs_test::Place{18, 9}));
  EXPECT_EQ(s.Text(9, 29, 35), "C:\\DATA");
  EXPECT_EQ(Find(s, "Files"), (dialogs_test::Place{18, 11}));
  EXPECT_EQ(Find(s, "Directories"), (dialogs_test::Place{36, 11}));
  EXPECT_EQ(Find(s, "JOB1.TML"), (dialogs_test::Place{18, 12}));
  EXPECT_EQ(Find(s, ".."), (dialogs_test::Place{36, 12}));
  EXPECT_EQ(s.Text(12, 54, 61), "   OK   ");
  EXPECT_EQ(s.Text(15, 54, 61), " Cancel ");
  EXPECT_EQ(s.Text(18, 54, 61), "  Help  ");
  EXPECT_EQ(s.At(54, 18).attr, 0x28);  // unavailable
  EXPECT_EQ(s.At(65, 12).attr, 0x08);  // shadow
}

TEST_F(SelectFileTest, TheCloseBoxAndTheRightButtonCancel) {
  probe_->Type("job1").Push(kit::Event::Mouse(kit::EventType::kMouseDown, 19, 5));
  EXPECT_EQ(Select("C:\\DATA\\*.TML"), "");
  probe_->Type("job1").RightClick(40, 12);
  EXPECT_EQ(Select("C:\\DATA\\*.TML"), "");
}

TEST_F(SelectFileTest, ADirectoryThatCannotBeReadIsReportedAndGivesNothing) {
  probe_->Press(Key::kF12).Press(Key::kEnter);  // the error box drops a key too
  EXPECT_EQ(Select("C:\\NOSUCH\\*.TML"), "");
  EXPECT_NE(Find(probe_->AtLastEvent(), "Error initializing dialog box: 20003").row, 0);
  EXPECT_EQ(Find(kit::Screen(), "Reading directory").row, 0);
}

}  // namespace
}  // namespace dialogs
