#include "installer/select_product.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "dos/fault_hooks.h"
#include "dos/host_fs.h"
#include "installer/catalogue.h"
#include "support/temp_drive.h"

namespace installer {
namespace {

using testing_support::DriveTest;

class SelectProductTest : public DriveTest {
 protected:
  InstallState state_;
  void SetUp() override { state_.SourcePath = "C:\\DISK"; }
  void WriteReference(const std::string& text) { drive_.Write("DISK/INSTALL.REF", text); }
};

TEST_F(SelectProductTest, ReferenceLines) {
  struct Case {
    const char* text;
    uint8_t previous;
    uint8_t expected;
  } const cases[] = {
      {"[TAMLET]\r\n", 0, kMergeProgram},
      {"[tamlet]\r\n", 0, kMergeProgram},
      {"  \t[TAMLET]   \r\n", 0, kMergeProgram},
      {"[TAMLET]", 0, kMergeProgram},                          // no line end at all
      {"[ TAMLET ]\r\n", 0, 0},                                // blanks inside the brackets count
      {"[TAMLET] installs here\r\n", 0, 0},
      {"TAMLET\r\n", 0, 0},
      {"[]\r\n", 0, 0},                                        // the generic collection has no key
      {"", 0, 0},                                              // first selection: row 0
      {"no product named\r\n", 7, 7},                          // keeps the previous product
      {"[TAMLET]\r\n[FERNPOST]\r\n", 0, 7},                    // the last match wins
      {"[FERNPOST]\r\n[nothing]\r\n[tamlet]\r\n", 0, kMergeProgram},
      {"[TAMLET]\r\n\x1a[FERNPOST]\r\n", 0, kMergeProgram},    // Ctrl-Z ends the text
  };
  for (const Case& c : cases) {
    WriteReference(c.text);
    state_.ProductId = c.previous;
    SelectProduct(state_);
    EXPECT_EQ(state_.ProductId, c.expected) << '"' << c.text << '"';
  }
}

TEST_F(SelectProductTest, MissingFileSelectsTheGenericCollection) {
  state_.SourcePath = "C:\\NOWHERE\\";
  state_.ProductId = kMergeProgram;
  SelectProduct(state_);
  EXPECT_EQ(state_.ReferenceFilePath, "C:\\NOWHERE\\INSTALL.REF");
  EXPECT_EQ(state_.ProductId, kGenericCollection);
  EXPECT_EQ(state_.DefaultDirectory, "C:\\SHARE");
  EXPECT_TRUE(state_.FileList.empty());
}

TEST_F(SelectProductTest, LoadsTheRowAndReplacesTheFileList) {
  WriteReference("[FERNPOST]\r\n");
  SelectProduct(state_);
  EXPECT_EQ(state_.ReferenceFilePath, "C:\\DISK\\INSTALL.REF");
  EXPECT_EQ(state_.FileList, CatalogueRow(7).FileList);
  EXPECT_TRUE(state_.NeedsSetStatement);

  drive_.Write("OTHER/INSTALL.REF", "[TAMLET]\r\n");
  state_.SourcePath = "C:\\OTHER\\";
  SelectProduct(state_);
  EXPECT_EQ(state_.ReferenceFilePath, "C:\\OTHER\\INSTALL.REF");
  EXPECT_EQ(state_.FileList.size(), 12u);
  EXPECT_EQ(state_.DefaultDirectory, "C:\\TAMLET");
  EXPECT_EQ(state_.SettingsFileName, "TAMLET.INI");
  EXPECT_FALSE(state_.NeedsSetStatement);
  EXPECT_FALSE(state_.RecommendReplace);
}

TEST_F(SelectProductTest, RootOfADriveLooksForTheFileAtTheRoot) {
  drive_.Write("INSTALL.REF", "[TAMLET]\r\n");
  state_.SourcePath = "C:";
  SelectProduct(state_);
  EXPECT_EQ(state_.ReferenceFilePath, "C:\\INSTALL.REF");
  EXPECT_EQ(state_.ProductId, kMergeProgram);
}

TEST_F(SelectProductTest, ReadErrorEndsTheRun) {
  // Reading stops short of the later key: that must not pass for the end of the file.
  WriteReference("[FERNPOST]\r\n[TAMLET]\r\n");
  EXPECT_EXIT(
      {
        dos::FailReadsAfter(4);
        SelectProduct(state_);
      },
      testing::ExitedWithCode(100), "^[^:]+: Runtime error 100: .*\\(C:\\\\DISK\\\\INSTALL.REF\\)");
}

// A FIFO nobody writes would wait for ever, a zero device never ends: a
// reference file that is no file cannot be read, which ends the run.
TEST_F(SelectProductTest, NodeForAReferenceFileEndsTheRun) {
  drive_.Write("DISK/KEEP", "");
  drive_.Write("ZERO/KEEP", "");
  ASSERT_EQ(mkfifo(drive_.Host("DISK/INSTALL.REF").c_str(), 0644), 0);
  ASSERT_EQ(mknod(drive_.Host("ZERO/INSTALL.REF").c_str(), S_IFCHR | 0666, makedev(1, 5)), 0);
  for (const char* source : {"C:\\DISK", "C:\\ZERO"}) {
    SCOPED_TRACE(source);
    state_.SourcePath = source;
    EXPECT_EXIT(
        {
          alarm(10);  // a hang is a failure, not a stuck test
          SelectProduct(state_);
        },
        testing::ExitedWithCode(5), "^[^:]+: Runtime error 5: .*INSTALL.REF\\)");
  }
}

}  // namespace
}  // namespace installer
