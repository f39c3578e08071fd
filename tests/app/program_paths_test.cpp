/*
 * Checks how SetProgramPaths finds the program directory: the TAMLET variable when it names an
 * existing directory, else the current directory, with a closing backslash either way. The fixture
 * starts in C:\WORK, and DirectoryFor sets or clears the variable before it asks.
 */
#include "app/program_paths.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "dos/drives.h"

namespace app {
namespace {

class ProgramPathsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // The empty file brings its directory into being and later serves as the TAMLET value that
    // names a file.
    drive_.Write("PROG/X", "");
    drive_.Write("WORK/X", "");
    ASSERT_EQ(dos::ChangeDirectory("C:\\WORK"), 0);
  }
  void TearDown() override { unsetenv("TAMLET"); }
  merge::ProgramPaths paths_;

  std::string DirectoryFor(const char* tamlet) {
    if (tamlet == nullptr) {
      unsetenv("TAMLET");
    } else {
      setenv("TAMLET", tamlet, 1);
    }
    SetProgramPaths(&paths_);
    return paths_.ProgramDirectory;
  }
};

TEST_F(ProgramPathsTest, EnvironmentVariableElseCurrentDirectory) {
  struct Case {
    const char* tamlet;
    const char* expected;
  };
  const Case cases[] = {
      {"C:\\PROG", "C:\\PROG\\"},
      {"C:\\PROG\\", "C:\\PROG\\"},
      {"c:\\prog", "c:\\prog\\"},  // used as given
      {"C:\\", "C:\\"},
      {nullptr, "C:\\WORK\\"},
      {"", "C:\\WORK\\"},
      {"C:\\MISSING", "C:\\WORK\\"},
      {"C:\\PROG\\X", "C:\\WORK\\"},  // a file, not a directory
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DirectoryFor(c.tamlet), c.expected) << (c.tamlet ? c.tamlet : "(unset)");
    // The search must leave the current directory alone, or the next case would fall back to the
    // wrong place.
    EXPECT_EQ(dos::CurrentDirectory(), "C:\\WORK");
  }
  drive_.Write("PR\xC3\x9C" "F/X", "");  // a host name in UTF-8, PR\x9AF in code page 437
  EXPECT_EQ(DirectoryFor("C:\\PR\xC3\x9C" "F"), "C:\\PR\x9A" "F\\");
  DirectoryFor("C:\\PROG");
  EXPECT_EQ(paths_.ConfigFileName, "C:\\PROG\\TAMLET.INI");
  EXPECT_EQ(paths_.HelpFileName, "C:\\PROG\\TAMLET.HLP");
}

}  // namespace
}  // namespace app
