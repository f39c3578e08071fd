#include "dialogs/select_file.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "dos/drives.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "kit/kit.h"
#include "screen_probe.h"
#include "support/temp_drive.h"

namespace dialogs {
namespace {

using testing_support::FindText;
using testing_support::ScreenPos;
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
  EXPECT_FALSE(FindText(" Error! ", probe_->AtLastEvent()).has_value());
  EXPECT_TRUE(FindText(" File Open ", probe_->AtLastEvent()).has_value());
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
  EXPECT_TRUE(FindText("OLD.BAK", probe_->AtLastEvent()).has_value());
  EXPECT_FALSE(FindText("JOB1.TML", probe_->AtLastEvent()).has_value());
}

// The name picked from the list names that file for good: a neighbour that
// sorts first, created later, takes nothing from it.
TEST_F(SelectFileTest, APickedLongNameStillNamesItsFileAfterANeighbourCame) {
  drive_.Write("DATA/quarterly report.bbs", "report");
  probe_->Type("*.BBS").Press(Key::kEnter);
  probe_->Press(Key::kTab).Press(Key::kEnter);
  const std::string picked = Select("C:\\DATA\\*.TML");
  EXPECT_EQ(picked, "C:\\DATA\\QRSC6W~1.BBS");
  drive_.Write("DATA/quarterly annual.bbs", "annual");
  dos::File file;
  char text[16];
  size_t got = 0;
  ASSERT_EQ(file.OpenRead(picked), dos::kOk);
  ASSERT_EQ(file.Read(text, sizeof text, &got), dos::kOk);
  EXPECT_EQ(std::string(text, got), "report");
}

// A directory deeper than the name field is long: the picked file's whole
// name comes back, not a cut one that may name a neighbour (here AB).
TEST_F(SelectFileTest, AFilePickedInADeepDirectoryIsThatFile) {
  std::string dir = "C:";
  std::string host;
  for (int i = 0; i < 8; ++i) {
    dir += "\\DEEPDIR" + std::to_string(i);
    host += "DEEPDIR" + std::to_string(i) + "/";
  }
  dir += "\\E";
  host += "E/";
  ASSERT_EQ(dir.size(), 76u);  // the directory, a backslash and "AB" fill 79 characters
  drive_.Write(host + "AB", "a neighbour");
  drive_.Write(host + "ABCDEF.TXT", "the file picked");
  probe_->Press(Key::kTab).Press(Key::kEnd).Press(Key::kEnter);
  EXPECT_EQ(Select(dir), dir + "\\ABCDEF.TXT");
}

// A program directory deeper than the name field is long still gives the
// dialog its directory and pattern whole: cut, the mask would name another
// directory, or the pattern *.TM and the extension .TM.
TEST_F(SelectFileTest, AMaskInADeepDirectoryIsTakenWhole) {
  std::string dir = "C:", host;
  std::vector<std::string> dirs;
  for (char c = 'A'; c < 'A' + 9; ++c) {
    dir += "\\DEEPDIR" + std::string(1, c);
    host += "DEEPDIR" + std::string(1, c) + "/";
    drive_.Write(host + "JOB1.TML", "x");
    dirs.push_back(dir);
  }
  ASSERT_EQ(dirs[7].size(), 74u);  // with "\\*.TML", 80 characters
  probe_->Type("job1").Press(Key::kEnter);
  EXPECT_EQ(Select(dirs[7] + "\\*.TML"), dirs[7] + "\\JOB1.TML");
  probe_->Press(Key::kTab).Press(Key::kEnter);  // the first file listed
  EXPECT_EQ(Select(dirs[8] + "\\*.TML"), dirs[8] + "\\JOB1.TML");
}

TEST_F(SelectFileTest, AnEmptyMaskIsEveryFileOfTheCurrentDirectory) {
  ASSERT_EQ(dos::ChangeDirectory("C:\\DATA\\PLAIN"), 0);
  probe_->Type("readme").Press(Key::kEnter);  // "*.*" adds no extension
  EXPECT_EQ(Select(""), "C:\\DATA\\PLAIN\\README");
  EXPECT_TRUE(FindText("C:\\DATA\\PLAIN", probe_->AtLastEvent()).has_value());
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
    const std::optional<ScreenPos> at = FindText("Reading directory...  Please wait.", s);
    if (!at) continue;
    waited = true;
    EXPECT_EQ(at->row, 10);
    EXPECT_EQ(at->col, 20 + (42 - 34) / 2);
    EXPECT_EQ(s.At(at->col, 10).attr, 0x70);
    EXPECT_EQ(s.At(19, 9), (Cell{0xDA, 0x70}));  // sunken
    EXPECT_EQ(s.At(62, 11), (Cell{0xD9, 0x7F}));
  }
  EXPECT_TRUE(waited);

  const kit::CellScreen& s = probe_->AtLastEvent();  // interior (17, 6)-(63, 20)
  EXPECT_EQ(FindText(" File Open ", s).value().row, 5);
  EXPECT_EQ(s.At(16, 5), (Cell{0xDA, 0x7F}));
  EXPECT_EQ(s.At(64, 21), (Cell{0xD9, 0x70}));
  EXPECT_EQ(s.Text(5, 18, 20), "[\xFE]");
  EXPECT_EQ(FindText("File name:", s), (ScreenPos{18, 7}));
  EXPECT_EQ(s.Text(7, 29, 33), "*.TML");
  EXPECT_EQ(FindText("Directory:", s), (ScreenPos{18, 9}));
  EXPECT_EQ(s.Text(9, 29, 35), "C:\\DATA");
  EXPECT_EQ(FindText("Files", s), (ScreenPos{18, 11}));
  EXPECT_EQ(FindText("Directories", s), (ScreenPos{36, 11}));
  EXPECT_EQ(FindText("JOB1.TML", s), (ScreenPos{18, 12}));
  EXPECT_EQ(FindText("..", s), (ScreenPos{36, 12}));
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
  EXPECT_TRUE(FindText("Error initializing dialog box: 20003", probe_->AtLastEvent()).has_value());
  EXPECT_FALSE(FindText("Reading directory").has_value());
}

TEST_F(SelectFileTest, AThousandFilesAreAllListedWithoutAWord) {
  for (int i = 1000; i < 2000; ++i) drive_.Write("MANY/F" + std::to_string(i) + ".TML", "");
  probe_->Press(Key::kTab).Press(Key::kEnd).Press(Key::kEnter);
  EXPECT_EQ(Select("C:\\MANY\\*.TML"), "C:\\MANY\\F1999.TML");
  for (size_t n = 0; n < probe_->EventsRead(); ++n) {
    EXPECT_FALSE(FindText("Too many files", probe_->AtEvent(n)).has_value()) << n;
  }
}

}  // namespace
}  // namespace dialogs
