// The drive map, the current drive and the per-drive current directories.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "dos/attributes.h"
#include "dos/drives.h"
#include "dos/errors.h"
#include "dos/find.h"
#include "dos/names.h"
#include "support/temp_drive.h"

namespace {

using testing_support::DriveTest;

// The process's real working directory. Comparing it with the DOS-side answer shows whether a
// directory change reached the host or was only remembered for its drive.
std::string HostCwd() { return std::filesystem::current_path().string(); }

TEST(ParseDriveMap, AcceptsTheFormAndRefusesWhatIsNot) {
  struct Case {
    const char* value;
    const char* drives;  // "C=/x,D=/y" or "" when refused
  };
  // Letters come back in upper case and in letter order, so a map that lists C before A yields
  // "A=/media/floppy,C=/srv/dos/c". Blanks around an entry and a trailing slash are dropped, but
  // the blank inside "/a b" stays. A map without entries means C at the host's root, and the same
  // letter twice is refused even when the case differs.
  const Case cases[] = {
      {"", "C=/"},
      {"C=/srv/dos/c;A=/media/floppy", "A=/media/floppy,C=/srv/dos/c"},
      {"c=/x/", "C=/x"},
      {" C=/a b ; D=/ ;", "C=/a b,D=/"},
      {";", "C=/"},
      {"C:/x", ""},
      {"C=relative", ""},
      {"CC=/x", ""},
      {"=/x", ""},
      {"1=/x", ""},
      {"C=/a;c=/b", ""},
      {"C=", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::vector<dos::Drive> drives;
    std::string error;
    const bool ok = dos::ParseDriveMap(c.value, &drives, &error);
    // Every accepted map holds at least one drive, so an empty expected string can stand for
    // refusal.
    EXPECT_EQ(ok, c.drives[0] != '\0');
    if (!ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    std::string got;
    for (const dos::Drive& d : drives) got += (got.empty() ? "" : ",") + std::string(1, d.letter) + "=" + d.hostRoot;
    EXPECT_EQ(got, c.drives);
  }
}

TEST(InitDrivesDeathTest, MalformedMapEndsWithAMessageAndCodeOne) {
  testing_support::TempDrive drive;
  // The first entry is well formed, so the message has to quote the second one and not just the
  // variable's name.
  setenv("DOS_DRIVES", "C=/ok;D:/wrong", 1);
  EXPECT_EXIT(dos::InitDrives(), testing::ExitedWithCode(1), "DOS_DRIVES.*D:/wrong");
}

TEST_F(DriveTest, StartsWhereTheHostWorkingDirectoryIsLongestRootWinning) {
  drive_.Write("a/Long Name/x", "x");
  // D's root lies inside C's, so the working directory belongs to both drives and the longer root
  // must decide.
  drive_.AddDrive('D', "a");
  ASSERT_EQ(chdir(drive_.Host("a/Long Name").c_str()), 0);
  dos::InitDrives();
  EXPECT_EQ(dos::CurrentDrive(), 'D');
  EXPECT_EQ(dos::CurrentDirectory(), "D:\\LEAFOT~1");
  // The drive that was not chosen starts at its root, and a lower-case letter is accepted.
  EXPECT_EQ(dos::CurrentDirectory('c'), "C:\\");
  EXPECT_EQ(dos::HostToDos(drive_.Host("a/Long Name/x")), "D:\\LEAFOT~1\\X");
  EXPECT_EQ(dos::HostToDos(drive_.Host("a")), "D:\\");
  // Nothing named b was written here; the ".." still cancels it and leaves C's root.
  EXPECT_EQ(dos::HostToDos(drive_.Host("b/..")), "C:\\");
  // The host's root lies above both drive roots, so it has no DOS name and the answer is empty.
  EXPECT_EQ(dos::HostToDos("/"), "");
}

TEST_F(DriveTest, OutsideEveryDriveStartsAtTheRootOfTheLowestLetter) {
  const std::string e = drive_.Host("e");
  const std::string f = drive_.Host("f");
  std::filesystem::create_directories(e);
  std::filesystem::create_directories(f);
  // F stands first in the map, so getting E shows that the letter decides and not the order of
  // entries.
  setenv("DOS_DRIVES", ("F=" + f + ";E=" + e).c_str(), 1);
  dos::InitDrives();
  EXPECT_EQ(dos::CurrentDrive(), 'E');
  EXPECT_EQ(dos::CurrentDirectory(), "E:\\");
}

TEST_F(DriveTest, ChangeDirectoryMovesTheHostOnlyForTheCurrentDrive) {
  drive_.Write("work/sub/file", "x");
  const std::string d = drive_.AddDrive('D', "d");
  drive_.Write("d/data/x", "x");

  EXPECT_EQ(dos::ChangeDirectory("WORK"), dos::kOk);
  EXPECT_EQ(dos::CurrentDirectory(), "C:\\WORK");
  EXPECT_EQ(HostCwd(), drive_.Host("work"));
  // Relative to C:\WORK this goes down, up and down again; a trailing forward slash is accepted
  // too.
  EXPECT_EQ(dos::ChangeDirectory("sub\\..\\SUB/"), dos::kOk);
  EXPECT_EQ(dos::CurrentDirectory(), "C:\\WORK\\SUB");

  // C is current, so this only records D's directory. The host moves there later, when ChangeDrive
  // makes D current.
  EXPECT_EQ(dos::ChangeDirectory("D:\\DATA"), dos::kOk);
  EXPECT_EQ(dos::CurrentDrive(), 'C');
  EXPECT_EQ(HostCwd(), drive_.Host("work/sub"));
  EXPECT_EQ(dos::ChangeDrive('d'), dos::kOk);
  EXPECT_EQ(dos::CurrentDirectory(), "D:\\DATA");
  EXPECT_EQ(HostCwd(), d + "/data");
  EXPECT_EQ(dos::ChangeDrive('C'), dos::kOk);
  EXPECT_EQ(HostCwd(), drive_.Host("work/sub"));

  EXPECT_EQ(dos::ChangeDirectory("C:\\"), dos::kOk);
  EXPECT_EQ(dos::CurrentDirectory(), "C:\\");
  EXPECT_EQ(HostCwd(), drive_.root());
}

TEST_F(DriveTest, ChangeDirectoryAndDriveRefuseWhatIsNotThere) {
  drive_.Write("file", "x");
  EXPECT_EQ(dos::ChangeDirectory("MISSING"), dos::kPathNotFound);
  // A plain file in the place of a directory gives the same code as a missing name.
  EXPECT_EQ(dos::ChangeDirectory("FILE"), dos::kPathNotFound);
  EXPECT_EQ(dos::ChangeDirectory(""), dos::kPathNotFound);
  EXPECT_EQ(dos::ChangeDirectory("Q:\\"), dos::kInvalidDrive);
  EXPECT_EQ(dos::ChangeDrive('Q'), dos::kInvalidDrive);
  // This call returns no error code, so an empty string reports the unmapped letter.
  EXPECT_EQ(dos::CurrentDirectory('Q'), "");
  EXPECT_EQ(dos::CurrentDrive(), 'C');
}

TEST_F(DriveTest, ADriveWhoseDirectoryVanishedIsEnteredAtItsRoot) {
  drive_.Write("d/gone/x", "x");
  drive_.AddDrive('D', "d");
  // Only recorded, since C stays current; the host is therefore not inside the directory when it
  // is removed.
  ASSERT_EQ(dos::ChangeDirectory("D:\\GONE"), dos::kOk);
  std::filesystem::remove_all(drive_.Host("d/gone"));
  EXPECT_EQ(dos::ChangeDrive('D'), dos::kOk);
  EXPECT_EQ(dos::CurrentDirectory(), "D:\\");
  EXPECT_EQ(HostCwd(), drive_.Host("d"));
}

TEST_F(DriveTest, ADriveWhoseHostDirectoryIsMissingIsNotReady) {
  drive_.AddDrive('E', "medium");
  // The letter stays mapped while its root is gone, hence "not ready" and not the invalid drive
  // that an unmapped letter gives. Path, attribute and search calls must all report this code, not
  // a missing file or path.
  std::filesystem::remove(drive_.Host("medium"));
  EXPECT_EQ(dos::ChangeDrive('E'), dos::kDriveNotReady);
  EXPECT_EQ(dos::CurrentDrive(), 'C');
  EXPECT_EQ(dos::ChangeDirectory("E:\\X"), dos::kDriveNotReady);
  EXPECT_EQ(dos::ToHost("E:\\X").error, dos::kDriveNotReady);
  uint8_t attr;
  EXPECT_EQ(dos::GetAttributes("E:\\X", &attr), dos::kDriveNotReady);
  dos::DirSearch search;
  dos::SearchRec rec;
  EXPECT_EQ(search.FindFirst("E:\\*.*", 0, &rec), dos::kDriveNotReady);
}

}  // namespace
