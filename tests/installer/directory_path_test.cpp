/*
 * Calls CreateDirectoryPath with paths in several forms and checks the directories made on a
 * temporary drive. Every test starts in C:\WORK, because relative paths depend on the current
 * directory and the call must leave the current drive and directory as they were. The last tests
 * cover levels that cannot be made and a drive that does not exist.
 */
#include "installer/directory_path.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "dos/drives.h"
#include "support/temp_drive.h"

namespace installer {
namespace {

using testing_support::DriveTest;

class CreateDirectoryPathTest : public DriveTest {
 protected:
  void SetUp() override {
    drive_.Write("WORK/KEEP", "");
    ASSERT_EQ(dos::ChangeDirectory("C:\\WORK"), 0);
  }
};

TEST_F(CreateDirectoryPathTest, CreatesEveryMissingLevelAndRestoresTheCurrentDirectory) {
  // The second path is the first with a closing backslash. It exists by then, and that counts as
  // success.
  const char* const paths[] = {"C:\\APPS\\TOOLS\\TAMLET", "C:\\APPS\\TOOLS\\TAMLET\\",
                               "C:/APPS/OTHER"};
  for (const char* p : paths) EXPECT_EQ(CreateDirectoryPath(p), 0) << p;
  EXPECT_TRUE(drive_.Exists("APPS/TOOLS/TAMLET"));
  EXPECT_TRUE(drive_.Exists("APPS/OTHER"));
  EXPECT_EQ(dos::CurrentDrive(), 'C');
  EXPECT_EQ(dos::CurrentDirectory(), "C:\\WORK");
}

TEST_F(CreateDirectoryPathTest, RelativeAndRootedPaths) {
  ASSERT_EQ(CreateDirectoryPath("TAMLET\\SUB"), dos::kOk);
  EXPECT_TRUE(drive_.Exists("WORK/TAMLET/SUB"));
  ASSERT_EQ(CreateDirectoryPath("\\ROOTED"), dos::kOk);
  EXPECT_TRUE(drive_.Exists("ROOTED")) << "a leading backslash is the root of the drive";
  // Without a backslash after the colon the path starts at the current directory of C:, which is
  // C:\WORK.
  ASSERT_EQ(CreateDirectoryPath("C:DRIVEREL"), dos::kOk);
  EXPECT_TRUE(drive_.Exists("WORK/DRIVEREL"));
  EXPECT_EQ(dos::CurrentDirectory(), "C:\\WORK");
}

TEST_F(CreateDirectoryPathTest, OtherDriveIsCreatedAndTheStartDriveComesBack) {
  testing_support::TempDrive other;  // a second temporary tree, mapped again below
  const std::string map = "C=" + drive_.root() + ";D=" + other.root();
  // InitDrives() has to come after this, as the new map takes effect there. The current drive and
  // directories are chosen once the map is in place.
  setenv("DOS_DRIVES", map.c_str(), 1);
  dos::InitDrives();
  ASSERT_EQ(dos::ChangeDrive('C'), 0);
  ASSERT_EQ(dos::ChangeDirectory("C:\\WORK"), 0);
  ASSERT_EQ(dos::ChangeDirectory("D:\\"), 0);
  ASSERT_EQ(CreateDirectoryPath("D:\\NEW\\DIR"), dos::kOk);
  EXPECT_TRUE(other.Exists("NEW/DIR"));
  EXPECT_EQ(dos::CurrentDirectory('D'), "D:\\") << "the other drive's current directory stays";
  EXPECT_EQ(dos::CurrentDrive(), 'C');
  EXPECT_EQ(dos::CurrentDirectory(), "C:\\WORK");
}

TEST_F(CreateDirectoryPathTest, AnswersTheErrorOfTheLevelThatCouldNotBeMade) {
  drive_.Write("LOCKED/KEEP", "");
  ASSERT_EQ(chmod(drive_.Host("LOCKED").c_str(), 0555), 0);  // refused by the layer even for root
  EXPECT_EQ(CreateDirectoryPath("C:\\LOCKED\\TAMLET\\SUB"), dos::kAccessDenied);
  // The first missing level fails and its error is the answer; nothing below it is made.
  EXPECT_FALSE(drive_.Exists("LOCKED/TAMLET"));
  EXPECT_EQ(dos::CurrentDirectory(), "C:\\WORK");
  drive_.Write("FILE", "");
  EXPECT_EQ(CreateDirectoryPath("C:\\FILE\\SUB"), dos::kAccessDenied) << "a file stands in the way";
}

TEST_F(CreateDirectoryPathTest, UnmappedDriveEndsTheRunAsAnIoFailure) {
  // No error code is returned here. The process itself ends with 15, so the call has to run in the
  // child process of EXPECT_EXIT.
  EXPECT_EXIT((void)CreateDirectoryPath("Q:\\TAMLET"), ::testing::ExitedWithCode(15), "Runtime error");
}

}  // namespace
}  // namespace installer
