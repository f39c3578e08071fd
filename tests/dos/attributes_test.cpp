// Attribute bytes: read-only in the mode bits, hidden/system/archive in
// user.DOSATTRIB or, where that is refused, per inode for the process.
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "dos/attr_store.h"
#include "dos/attributes.h"
#include "dos/entry_ops.h"
#include "dos/errors.h"
#include "dos/fault_hooks.h"
#include "dos/file.h"
#include "support/temp_drive.h"

namespace {

using namespace dos;

std::string Xattr(const std::string& host) {
  char text[32];
  const ssize_t n = getxattr(host.c_str(), "user.DOSATTRIB", text, sizeof text);
  return n < 0 ? "" : std::string(text, static_cast<size_t>(n));
}

mode_t Mode(const std::string& host) {
  struct stat st;
  stat(host.c_str(), &st);
  return st.st_mode & 0777;
}

uint8_t Attr(const std::string& dosName) {
  uint8_t attr = 0xFF;
  EXPECT_EQ(GetAttributes(dosName, &attr), kOk) << dosName;
  return attr;
}

// Each test runs once with extended attributes and once with the fallback.
class AttributeTest : public testing_support::DriveTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override { UseXattrs(GetParam()); }
  void TearDown() override { UseXattrs(true); }
};

TEST_P(AttributeTest, DefaultsFromTheHost) {
  drive_.Write("plain.txt", "x");
  drive_.Write("dir/x", "x");
  EXPECT_EQ(Attr("PLAIN.TXT"), kAttrArchive);
  EXPECT_EQ(Attr("DIR"), kAttrDirectory);
  chmod(drive_.Host("plain.txt").c_str(), 0444);
  EXPECT_EQ(Attr("PLAIN.TXT"), kAttrArchive | kAttrReadOnly);
  uint8_t attr;
  EXPECT_EQ(GetAttributes("MISSING", &attr), kFileNotFound);
  EXPECT_EQ(GetAttributes("NODIR\\X", &attr), kPathNotFound);
}

TEST_P(AttributeTest, SetBitsSurviveAndShowThroughEveryName) {
  drive_.Write("Job.txt", "x");
  const uint8_t all = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;
  ASSERT_EQ(SetAttributes("JOB.TXT", all | kAttrDirectory | kAttrVolume), kOk);
  EXPECT_EQ(Attr("job.txt"), all);
  EXPECT_EQ(Mode(drive_.Host("Job.txt")) & 0222, 0u);
  File file;
  ASSERT_EQ(file.OpenRead("JOB.TXT"), kOk);  // reading a read-only file is fine
  ASSERT_EQ(file.Close(), kOk);
  EXPECT_EQ(Attr("C:\\JOB.TXT"), all);
  EXPECT_EQ(Xattr(drive_.Host("Job.txt")), GetParam() ? "0x27" : "");

  ASSERT_EQ(SetAttributes("JOB.TXT", kAttrReadOnly | kAttrArchive), kOk);  // stays read-only
  EXPECT_EQ(Attr("JOB.TXT"), kAttrReadOnly | kAttrArchive);

  ASSERT_EQ(SetAttributes("JOB.TXT", kAttrHidden), kOk);
  EXPECT_EQ(Attr("JOB.TXT"), kAttrHidden);
  EXPECT_NE(Mode(drive_.Host("Job.txt")) & S_IWUSR, 0u);
}

TEST_P(AttributeTest, CreatingAndWritingSetArchive) {
  File file;
  ASSERT_EQ(file.Create("NEW.TXT"), kOk);
  ASSERT_EQ(file.Close(), kOk);
  EXPECT_EQ(Attr("NEW.TXT"), kAttrArchive);

  ASSERT_EQ(SetAttributes("NEW.TXT", kAttrHidden), kOk);
  ASSERT_EQ(file.OpenReadWrite("NEW.TXT"), kOk);
  EXPECT_EQ(Attr("NEW.TXT"), kAttrHidden);  // opening alone changes nothing
  ASSERT_EQ(file.Write("x", 1), kOk);
  ASSERT_EQ(file.Close(), kOk);
  EXPECT_EQ(Attr("NEW.TXT"), kAttrHidden | kAttrArchive);

  // Created over: hidden stays, archive is set again.
  ASSERT_EQ(SetAttributes("NEW.TXT", kAttrHidden), kOk);
  ASSERT_EQ(file.Create("NEW.TXT"), kOk);
  ASSERT_EQ(file.Close(), kOk);
  EXPECT_EQ(Attr("NEW.TXT"), kAttrHidden | kAttrArchive);
}

// Inodes are reused at once on most file systems; the next file must not inherit
// the bits, whether the old one went through the layer or was removed on the host.
TEST_P(AttributeTest, AnErasedFilesBitsDoNotPassToTheNextFile) {
  for (int round = 0; round < 4; ++round) {
    drive_.Write("TEMP.TXT", "x");
    EXPECT_EQ(Attr("TEMP.TXT"), kAttrArchive) << round;
    ASSERT_EQ(SetAttributes("TEMP.TXT", kAttrHidden | kAttrSystem), kOk);
    if (round % 2 == 0) {
      ASSERT_EQ(Erase("TEMP.TXT"), kOk);
    } else {
      std::filesystem::remove(drive_.Host("TEMP.TXT"));
    }
  }
}

// A read-only file is refused, unless the rule says it goes too; a name that
// another file stands behind (a link, one of two names) takes none of that
// file's bits with it.
TEST_P(AttributeTest, ErasingANameLeavesTheBitsOfTheFileThatStays) {
  drive_.Write("MASTER.DAT", "x");
  ASSERT_EQ(SetAttributes("MASTER.DAT", kAttrReadOnly | kAttrHidden), kOk);
  ASSERT_EQ(symlink("MASTER.DAT", drive_.Host("LINK.TML").c_str()), 0);
  ASSERT_EQ(link(drive_.Host("MASTER.DAT").c_str(), drive_.Host("TWIN.TML").c_str()), 0);
  EXPECT_EQ(Erase("LINK.TML"), kAccessDenied);
  EXPECT_EQ(Erase("LINK.TML", EraseRule::kEvenReadOnly), kOk);
  EXPECT_EQ(Erase("TWIN.TML", EraseRule::kEvenReadOnly), kOk);
  EXPECT_FALSE(drive_.Exists("LINK.TML"));
  EXPECT_FALSE(drive_.Exists("TWIN.TML"));
  EXPECT_EQ(Attr("MASTER.DAT"), kAttrReadOnly | kAttrHidden);
}

INSTANTIATE_TEST_SUITE_P(Store, AttributeTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Xattr" : "PerInode"; });

using testing_support::DriveTest;

TEST_F(DriveTest, AHostFileOtherToolsMarkedIsReadAsTheyWroteIt) {
  drive_.Write("marked", "x");
  ASSERT_EQ(setxattr(drive_.Host("marked").c_str(), "user.DOSATTRIB", "0x22", 5, 0), 0);  // with its NUL
  EXPECT_EQ(Attr("MARKED"), kAttrHidden | kAttrArchive);
}

// An attribute that would not change is not written: a spelling of the same
// byte that the layer never writes shows that the stored text was left alone.
TEST_F(DriveTest, UnchangedAttributesAreNotWrittenAgain) {
  drive_.Write("kept.txt", "x");
  const std::string host = drive_.Host("kept.txt");
  ASSERT_EQ(setxattr(host.c_str(), "user.DOSATTRIB", "0x0020", 6, 0), 0);
  ASSERT_EQ(SetAttributes("KEPT.TXT", kAttrArchive), kOk);
  File file;
  ASSERT_EQ(file.Create("KEPT.TXT"), kOk);
  ASSERT_EQ(file.Write("y", 1), kOk);
  ASSERT_EQ(file.Close(), kOk);
  ASSERT_EQ(file.OpenReadWrite("KEPT.TXT"), kOk);
  ASSERT_EQ(file.Write("z", 1), kOk);
  ASSERT_EQ(file.Close(), kOk);
  EXPECT_EQ(Xattr(host), "0x0020");

  ASSERT_EQ(SetAttributes("KEPT.TXT", kAttrArchive | kAttrReadOnly), kOk);  // a change is written
  EXPECT_EQ(Xattr(host), "0x21");
  ASSERT_EQ(file.Create("NEW.TXT"), kOk);  // a new file has archive without a write
  ASSERT_EQ(file.Close(), kOk);
  EXPECT_EQ(Xattr(drive_.Host("NEW.TXT")), "");
  EXPECT_EQ(Attr("NEW.TXT"), kAttrArchive);
}

}  // namespace
