/*
 * Checks two questions about DOS names: is it a file, and is it a directory. Host files written
 * through drive_ are looked up under DOS names on C:, in either letter case. The directory tests
 * set current directories first, ask, and then read drive and directories back, because asking
 * must move nothing.
 */
#include "dos/file_exists.h"

#include <gtest/gtest.h>

#include "dos/attributes.h"
#include "dos/drives.h"
#include "support/temp_drive.h"

namespace dos {
namespace {

using testing_support::DriveTest;

TEST_F(DriveTest, FileExistsOnlyForFiles) {
  drive_.Write("PLAIN.TXT", "x");
  drive_.Write("RO.TXT", "x");
  drive_.Write("HIDDEN.TXT", "x");
  drive_.Write("DIR/INSIDE.TXT", "x");
  ASSERT_EQ(SetAttributes("C:\\RO.TXT", kAttrReadOnly), 0);
  ASSERT_EQ(SetAttributes("C:\\HIDDEN.TXT", kAttrHidden), 0);
  EXPECT_TRUE(FileExists("C:\\PLAIN.TXT"));
  EXPECT_TRUE(FileExists("c:\\plain.txt"));
  EXPECT_TRUE(FileExists("C:\\RO.TXT"));
  EXPECT_TRUE(FileExists("C:\\HIDDEN.TXT"));
  EXPECT_FALSE(FileExists("C:\\DIR"));
  EXPECT_FALSE(FileExists("C:\\MISSING.TXT"));
  EXPECT_FALSE(FileExists("C:\\NODIR\\X.TXT"));
  EXPECT_FALSE(FileExists(""));
}

TEST_F(DriveTest, IsValidDirectoryChangesNothingVisible) {
  drive_.Write("WORK/SUB/X", "");
  ASSERT_EQ(ChangeDirectory("C:\\WORK"), 0);
  EXPECT_TRUE(IsValidDirectory("C:\\WORK\\SUB"));
  EXPECT_TRUE(IsValidDirectory("C:\\WORK\\SUB\\"));
  // Relative to C:\WORK, set above, so this is C:\WORK\SUB.
  EXPECT_TRUE(IsValidDirectory("SUB"));
  EXPECT_FALSE(IsValidDirectory("C:\\NOWHERE"));
  EXPECT_FALSE(IsValidDirectory("C:\\WORK\\SUB\\X"));  // a file
  EXPECT_FALSE(IsValidDirectory("Q:\\"));              // not mapped
  EXPECT_EQ(CurrentDrive(), 'C');
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

TEST(FileExists, IsValidDirectoryOnAnotherDriveKeepsItsCurrentDirectory) {
  testing_support::TempDrive other;
  other.Write("A/B/X", "");
  // Maps D: to the host root of other, which is declared first and so outlives this mapping.
  testing_support::TempDrive drive("D=" + other.root());
  drive.Write("WORK/X", "");
  ASSERT_EQ(ChangeDirectory("D:\\A"), 0);
  // Each drive keeps its own current directory: this leaves D: at D:\A.
  ASSERT_EQ(ChangeDirectory("C:\\WORK"), 0);
  EXPECT_TRUE(IsValidDirectory("D:\\A\\B"));
  EXPECT_FALSE(IsValidDirectory("D:\\NONE"));
  EXPECT_EQ(CurrentDrive(), 'C');
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
  EXPECT_EQ(CurrentDirectory('D'), "D:\\A");
}

}  // namespace
}  // namespace dos
