/*
 * Checks how log lines reach a file, through LogActivity, which uses the configured file, and
 * AppendLine, which is given a name. The tests start on a fresh drive C: with the log set to
 * C:\TAMLET.LOG and compare the bytes left behind. Calls that end the program run in the child
 * process of a death test, which shares the drive with the parent but not its memory.
 */
#include "merge/activity_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>

#include <gtest/gtest.h>

#include "dos/attributes.h"
#include "dos/fault_hooks.h"
#include "dos/host_fs.h"
#include "merge_fixture.h"

namespace merge {
namespace {

using ActivityLogTest = MergeTest;

TEST_F(ActivityLogTest, FirstLineCreatesTheFileLaterLinesAppend) {
  LogActivity("one");
  LogActivity("two");
  const std::string log = drive_.Read("TAMLET.LOG");
  const std::regex shape(
      "\\d\\d/\\d\\d/\\d{4} at \\d\\d:\\d\\d:\\d\\d -> one\r\n"
      "\\d\\d/\\d\\d/\\d{4} at \\d\\d:\\d\\d:\\d\\d -> two\r\n");
  EXPECT_TRUE(std::regex_match(log, shape)) << log;
}

// The stamp up to and including the arrow and its blank takes 26 characters, so 229 of the 240 fit
// into 255. CR LF is not counted in that limit and brings the file to 257 bytes.
TEST_F(ActivityLogTest, LineIsCutTo255Characters) {
  LogActivity(std::string(240, 'm'));
  const std::string log = drive_.Read("TAMLET.LOG");
  ASSERT_EQ(log.size(), 257u);
  EXPECT_EQ(log.substr(26), std::string(229, 'm') + "\r\n");
}

TEST_F(ActivityLogTest, EndOfFileMarkInTheLast128BytesIsCut) {
  struct Case {
    const char* name;
    std::string before;
    std::string kept;  // what precedes the new line
  };
  const std::string old(300, 'o');
  // With 127 bytes behind it the mark is the first of the last 128, so it and what follows go;
  // with 128 behind it, it lies outside and stays. The literals are split after \x1A because a hex
  // escape would take in a following a or c as another digit.
  const Case cases[] = {
      {"mark at the end", "old\r\n\x1A", "old\r\n"},
      {"first mark of the tail", old + "\x1A" "ab\x1A" "cd", old},
      {"mark 127 bytes from the end", old + "\x1A" + std::string(127, 't'), old},
      {"mark before the tail stays", old + "\x1A" + std::string(128, 't'),
       old + "\x1A" + std::string(128, 't')},
      {"no mark", "old\r\n", "old\r\n"},
      {"empty file", "", ""},
  };
  for (const Case& c : cases) {
    drive_.Write("A.LOG", c.before);
    EXPECT_TRUE(AppendLine("C:\\A.LOG", "new")) << c.name;
    EXPECT_EQ(drive_.Read("A.LOG"), c.kept + "new\r\n") << c.name;
  }
}

TEST_F(ActivityLogTest, ALogThatIsAPipeGetsEachLine) {
  ASSERT_EQ(mkfifo(drive_.Host("PIPE.LOG").c_str(), 0644), 0);
  // A non-blocking open for reading succeeds before there is a writer, so the pipe already has its
  // reader when AppendLine opens it.
  const int reader = open(drive_.Host("PIPE.LOG").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(AppendLine("C:\\PIPE.LOG", "to a logger"));
  char got[32] = {};
  EXPECT_EQ(read(reader, got, sizeof got - 1), 13);
  EXPECT_STREQ(got, "to a logger\r\n");
  close(reader);
}

TEST_F(ActivityLogTest, SwitchedOffTouchesNothing) {
  Configuration.UseActivityLog = false;
  // Opening a log in this missing directory would end the program, so returning at all shows that
  // the switch is looked at first.
  Configuration.LogFileName = "C:\\NODIR\\X.LOG";
  LogActivity("quiet");
  Configuration.LogFileName = "C:\\TAMLET.LOG";
  LogActivity("quiet");
  EXPECT_FALSE(drive_.Exists("TAMLET.LOG"));
}

TEST_F(ActivityLogTest, UnusableLogFileEndsTheProgram) {
  Configuration.LogFileName = "C:\\NODIR\\X.LOG";
  EXPECT_EXIT(LogActivity("start"), testing::ExitedWithCode(3), "Runtime error 3");
  drive_.Write("RO.LOG", "old\r\n");
  ASSERT_EQ(dos::SetAttributes("C:\\RO.LOG", dos::kAttrReadOnly), 0);
  Configuration.LogFileName = "C:\\RO.LOG";
  EXPECT_EXIT(LogActivity("start"), testing::ExitedWithCode(5), "Runtime error 5");
  EXPECT_EQ(drive_.Read("RO.LOG"), "old\r\n");
  Configuration.LogFileName = "C:\\FULL.LOG";
  EXPECT_EXIT((dos::FailWritesAfter(0), LogActivity("start")), testing::ExitedWithCode(101),
              "Runtime error 101: disk write error \\(C:\\\\FULL.LOG\\)");
}

// The disk fills in the middle of a line: the half line goes again, so the
// next run's line starts a line of its own.
TEST_F(ActivityLogTest, ALineIsWholeOrAbsent) {
  const std::string old = "01/03/2027 at 23:35:40 -> Tamlet Process Started.\r\n";
  drive_.Write("TAMLET.LOG", old);
  // The fault is armed in the child, so the parent's LogActivity below writes normally to the file
  // the child left.
  EXPECT_EXIT((dos::FailWritesAfter(10), LogActivity("Tamlet Process Started.")), testing::ExitedWithCode(101),
              "Runtime error 101");
  EXPECT_EQ(drive_.Read("TAMLET.LOG"), old);
  LogActivity("next");
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{"Tamlet Process Started.", "next"}));
}

}  // namespace
}  // namespace merge
