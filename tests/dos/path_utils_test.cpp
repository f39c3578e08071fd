/*
 * Compares the results of the DOS path string helpers with literal tables. The backslash and
 * extension cases run without a drive, while the 8.3 shortening cases use a temporary one, because
 * a relative name there is completed from the current directory that SetUp selects.
 */
#include "dos/path_utils.h"

#include <gtest/gtest.h>

#include "dos/drives.h"
#include "support/temp_drive.h"

namespace dos {
namespace {

TEST(PathUtils, Backslashes) {
  EXPECT_EQ(AddBackslash("C:\\WORK"), "C:\\WORK\\");
  EXPECT_EQ(AddBackslash("C:\\"), "C:\\");
  EXPECT_EQ(AddBackslash(""), "\\");
  EXPECT_EQ(RemoveBackslash("C:\\WORK\\"), "C:\\WORK");
  // The root loses its backslash as well, and what is left, "C:", stands for the drive's current
  // directory in the shortening cases below, no longer for its root.
  EXPECT_EQ(RemoveBackslash("C:\\"), "C:");
  EXPECT_EQ(RemoveBackslash("C:\\WORK\\\\"), "C:\\WORK\\");
  EXPECT_EQ(RemoveBackslash(""), "");
}

TEST(PathUtils, StripExtensionKeepsTheDirectoryPartRule) {
  struct Case {
    const char* path;
    const char* expected;
  };
  // The directory part comes back ending in a backslash even when the input had none, so the
  // relative "JOB1.TML" turns into the rooted "\JOB1".
  const Case cases[] = {
      {"C:\\WORK\\JOB1.TML", "C:\\WORK\\JOB1"},
      {"C:\\JOB1.TML", "C:\\JOB1"},
      {"C:JOB1.TML", "C:\\JOB1"},
      {"C:\\WORK\\JOB1.", "C:\\WORK\\JOB1"},
      {"C:\\WORK\\JOB1", "C:\\WORK\\JOB1"},
      {"JOB1.TML", "\\JOB1"},
      {"\\JOB1.TML", "\\JOB1"},
      {"C:\\X.Y.Z", "C:\\X.Y"},  // the extension follows the last dot
  };
  for (const Case& c : cases) EXPECT_EQ(StripExtension(c.path), c.expected) << c.path;
}

class ShortenTo83Test : public testing_support::DriveTest {
 protected:
  void SetUp() override {
    // WORK has to exist before it can become the current directory.
    drive_.Write("WORK/placeholder", "");
    ASSERT_EQ(dos::ChangeDirectory("C:\\WORK"), 0);
  }
};

TEST_F(ShortenTo83Test, ExpandsUpperCasesAndCuts) {
  struct Case {
    const char* path;
    const char* expected;
  };
  const Case cases[] = {
      {"report.text", "C:\\WORK\\REPORT.TEX"},
      {"averylongname.c", "C:\\WORK\\AVERYLON.C"},
      {"job1", "C:\\WORK\\JOB1."},
      {"longername.txt", "C:\\WORK\\LONGERNA.TXT"},
      {"..\\x.tml", "C:\\X.TML"},
      // A second dot is kept, not cut into another file's name.
      {"c:\\work\\sub\\..\\a.b.c", "C:\\WORK\\A.B.C"},
      {"report.2024.out", "C:\\WORK\\REPORT.2024.OUT"},
      {"lpt1:", "C:\\WORK\\LPT1."},  // a colon after a name is no drive's
      {"c:nul:", "C:\\WORK\\NUL."},
      {"c:", "C:\\WORK\\"},
      {"C:\\", "C:\\"},
      {"c:\\work\\", "C:\\WORK\\"},  // a directory names no file
      {"C:", "C:\\WORK\\"},
      {"", "C:\\WORK\\"},
      {".", "C:\\WORK\\"},
      {"\x84x.txt", "C:\\WORK\\\x84X.TXT"},  // only a-z change case
  };
  for (const Case& c : cases) {
    std::string path = c.path;
    // The path is rewritten in place, so each case works on its own copy.
    ShortenTo83(&path);
    EXPECT_EQ(path, c.expected) << c.path;
  }
}

}  // namespace
}  // namespace dos
