/*
 * Runs whole merge jobs on a test drive and checks what they leave behind: output bytes, returned
 * outcome, message box, log lines and host files. A test puts a template in T.BBS and data in
 * D.TXT, adjusts the shared JobSettings and Configuration, runs the job and reads O.TXT back;
 * Merge does this in one call. Jobs that end the program run in a child process through
 * EXPECT_EXIT, and the parent then inspects the drive. Fault, lookup and console hooks belong to
 * the process, so a test that sets one in its own process must also clear it.
 */
#include "merge/run_job.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "dos/attributes.h"
#include "dos/devices.h"
#include "dos/fault_hooks.h"
#include "dos/host_fs.h"
#include "dos/located_file.h"
#include "merge/output_file.h"
#include "merge_fixture.h"

namespace merge {
namespace {

using namespace std::string_literals;

class RunJobTest : public MergeFilesTest {
 protected:
  // Sorted because a directory iterator gives no fixed order. Comparing the full list of the
  // drive's root also shows a temporary file left behind, which a check of single names would
  // miss.
  std::vector<std::string> HostFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(drive_.root())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(RunJobTest, FieldsArePaddedAndCut) {
  struct Case {
    const char* name;
    std::string templ;
    std::string data;
    std::string expected;
    Tweak tweak;
  };
  // The pad character fills alphanumeric fields alone; a numeric field is filled with blanks on
  // its left, as "AB...|   AB|" shows.
  const Tweak pad = [](JobSettingsRecord& j) { j.PadCharacter = '.'; };
  const Tweak stars = [](JobSettingsRecord& j) { j.Overflow = NumberOverflow::kStars; };
  // Alphanumeric fields keep a value's start, numeric ones its end, and a mixed run is one field
  // of the first marker's kind: "###*** " turns 123456789 into 456789. With stars, blanks on a
  // number's left do not count towards its width but those on its right do, so " 12" fits two
  // columns and "12 " does not. A data line over 255 bytes loses its rest, so the next field gets
  // the next line. Literals with NUL bytes need the s suffix, or they would end at the first NUL.
  const Case cases[] = {
      {"alphanumeric padded right", "Name: ******\r\n", "Smith\r\n", "Name: Smith \r\n", {}},
      {"numeric keeps its last characters", "[###]", "12345\r\n", "[345]", {}},
      {"numeric padded left with blanks", "[###]", "7\r\n", "[  7]", {}},
      {"alphanumeric keeps its first characters", "[*****]", "Jonathan\r\n", "[Jonat]", {}},
      {"the first marker decides the kind", "*##* ", "abcdef\r\n", "abcd ", {}},
      {"six markers are one field", "###*** ", "123456789\r\n", "456789 ", {}},
      {"pad character", "*****|#####|", "AB\r\nAB\r\n", "AB...|   AB|", pad},
      {"each field takes one line", "* * *.", "a\r\n\r\nc\r\nd\r\n", "a   c.", {}},
      {"data runs out", "[***][##]", "", "[   ][  ]", {}},
      {"data runs out, pad", "[***][##]", "x", "[x..][  ]", pad},
      {"run at the very end is filled", "Total: ***", "12", "Total: 12 ", {}},
      {"run before a Ctrl-Z is filled", "Total: ***\x1A" "after", "12", "Total: 12 ", {}},
      {"no markers, stops at Ctrl-Z", "plain\r\ntext\x1A***", "x", "plain\r\ntext", {}},
      {"NUL bytes pass through", "a\0***\0b"s, "x\0y\r\n"s, "a\0x\0y\0b"s, {}},
      {"Ctrl-Z ends the data", "* *;", "a\r\n\x1A" "b\r\n", "a  ;", {}},
      {"LF alone ends a data line", "*** ### ***;", "ab\ncd\nef", "ab   cd ef ;", {}},
      {"CR LF, LF and CR mixed in data", "* * * * *;", "a\r\nb\nc\rd\n\ne", "a b c d  ;", {}},
      {"long data line is cut to 255", std::string(300, '*') + "|*|",
       std::string(300, 'v') + "\r\nw\r\n", std::string(255, 'v') + std::string(45, ' ') + "|w|", {}},
      {"run longer than 255 padded fully", std::string(300, '*') + "|" + std::string(300, '#') + "|",
       "ab\r\ncd\r\n", "ab" + std::string(298, ' ') + "|" + std::string(298, ' ') + "cd|", {}},
      {"same marker for both kinds is alphanumeric", "[***]", "7",  "[7  ]",
       [](JobSettingsRecord& j) { j.NumSubstitute = '*'; }},
      {"own markers", "[%%%|$$$|***]", "a\r\nb\r\n", "[a  |  b|***]",
       [](JobSettingsRecord& j) { j.AlphaSubstitute = '%'; j.NumSubstitute = '$'; }},
      {"stars: a number too wide", "[##########|#####|#####|#####]", "1234567.891\r\n-1234.56\r\n12345\r\nabcdefg\r\n",
       "[**********|*****|12345|*****]", stars},
      {"stars: blanks on a number's left are padding", "[##|##|##]", " 12\r\n 123\r\n12 \r\n", "[12|**|**]", stars},
      {"stars: codes pass, the rest to its width", "[#####|****]", "@B@123456\r\nJonathan\r\n", "[@B@*****|Jona]",
       stars},
  };
  for (const Case& c : cases) EXPECT_EQ(Merge(c.templ, c.data, c.tweak), c.expected) << c.name;
}

TEST_F(RunJobTest, EmbeddedCodesTakeNoRoom) {
  struct Case {
    const char* name;
    std::string templ;
    std::string data;
    std::string expected;
  };
  // Text between two @ signs goes out but takes no columns: "Hello @B@World@b@!" counts as 12, so
  // 20 columns get eight blanks. In a numeric field the blanks go between code and number. What
  // stands before a code is kept even when it is wider than the field: abcdef@X@gh in three
  // columns loses just gh.
  const Case cases[] = {
      {"two codes", std::string(20, '*') + "|", "Hello @B@World@b@!",
       "Hello @B@World@b@!        |"},
      {"odd @ is ordinary", "*****|", "a@b", "a@b  |"},
      {"prefix longer than the field", "***|", "abcdef@X@gh", "abcdef@X@|"},
      {"numeric", "#####|", "@C@12", "@C@   12|"},
      {"code only", "***|", "@@", "@@   |"},
  };
  for (const Case& c : cases) EXPECT_EQ(Merge(c.templ, c.data), c.expected) << c.name;
}

TEST_F(RunJobTest, DelimitedRecords) {
  const Tweak delimited = [](JobSettingsRecord& j) { j.UseDelimitedFile = true; };
  // Without RepeatTemplate the fields run on across records: the fourth field takes e from the
  // second line, and f is left unused. The comma inside quotes belongs to the value.
  EXPECT_EQ(Merge("****** ****** ****** ******.", "a,\"b, c\",d\r\ne,f\r\n", delimited),
            "a      b, c   d      e     .");
  EXPECT_EQ(Merge("* * *.", "x\r\ny,z\r\n", delimited), "x y z.");
  // Here a quote left open does not run past its line. That line gives one blank value, and the
  // second field is filled from the next line.
  EXPECT_EQ(Merge("*** ***.", "\"open,b\r\nnext\r\n", delimited), "    nex.");
  // The separator at the line's end makes a third, empty field, so c is not reached.
  EXPECT_EQ(Merge("*** *** ***.", "a,b,\r\nc\r\n", delimited), "a   b      .");
  EXPECT_EQ(Merge("***|***|***.", "a;b\r\nc\r\n",
                  [](JobSettingsRecord& j) { j.UseDelimitedFile = true; j.FieldDelimiter = ';'; }),
            "a  |b  |c  .");
  // The blank before the opening quote is dropped, while the two inside the quotes stay.
  EXPECT_EQ(Merge("***** ***.", " \"  x \" ,y\r\n", delimited), "  x   y  .");  // untrimmed
}

TEST_F(RunJobTest, PreAndPostFileCodes) {
  // The CR LF before PostFileCode is added even though the template already ends its line, hence
  // two in a row. Without codes, as in the next check, nothing is added. "\x1B" is split from "E<"
  // because E is a hex digit.
  EXPECT_EQ(Merge("t\r\n", "", [](JobSettingsRecord& j) {
              j.PreFileCode = "\x1B" "E<";
              j.PostFileCode = "X";
            }),
            "\x1B" "E<t\r\n\r\nX");
  EXPECT_EQ(Merge("t", "", {}), "t");
}

TEST_F(RunJobTest, FieldsAcrossBufferBoundaries) {
  std::string templ, data, expected;
  // Text lengths repeat every 5 fields, widths every 7 and kinds every 2, so fields of each shape
  // fall at many places in the buffers of a template of about 480,000 bytes. For i = 12343 the
  // text is xxx, the width 3 and the kind numeric, which gives xxx343.
  for (int i = 0; i < 60000; ++i) {
    const std::string value = std::to_string(i);
    const int width = 1 + i % 7;
    templ += std::string(i % 5, 'x') + std::string(width, i % 2 ? '#' : '*') + "\r\n";
    data += value + "\r\n";
    std::string field = value.substr(0, width);
    // An odd i is a numeric field, which keeps the value's last characters instead of the first
    // ones taken above.
    if (i % 2) field = value.size() > size_t(width) ? value.substr(value.size() - width) : value;
    const std::string fill(width - field.size(), ' ');
    expected += std::string(i % 5, 'x') + (i % 2 ? fill + field : field + fill) + "\r\n";
  }
  // EXPECT_TRUE rather than EXPECT_EQ, so that a failure does not print two strings of several
  // hundred thousand bytes.
  EXPECT_TRUE(Merge(templ, data) == expected);
}

TEST_F(RunJobTest, SuccessfulRunLogsStartAndEnd) {
  Merge("*", "a");
  // The whole list is compared, so an extra line between start and end fails too.
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{"Tamlet Process Started.",
                                                     "Tamlet Process Completed."}));
}

TEST_F(RunJobTest, MissingFilesAreLoggedAndRefused) {
  drive_.Write("O.TXT", "untouched");
  drive_.Write("D.TXT", "a");
  testing_support::ReportRecorder& boxes = Reported();
  EXPECT_EQ(RunJob(), JobOutcome::Refused("The background file C:\\T.BBS does not exist!"));
  EXPECT_EQ(boxes.Take(), "refused: The background file C:\\T.BBS does not exist!\n");
  // The refusal is the one line in the log: files are checked before the start is logged and
  // before the old output is touched.
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{"The background file C:\\T.BBS does not exist!"}));
  EXPECT_EQ(drive_.Read("O.TXT"), "untouched");

  drive_.Write("T.BBS", "*");
  JobSettings.InputName = "C:\\NONE.TXT";
  RunJob();
  // Take hands over the text since the last call, so the first refusal does not show up again
  // here.
  EXPECT_EQ(boxes.Take(), "refused: The input file C:\\NONE.TXT does not exist!\n");
  EXPECT_EQ(LogMessages().back(), "The input file C:\\NONE.TXT does not exist!");
  EXPECT_EQ(drive_.Read("O.TXT"), "untouched");
}

TEST_F(RunJobTest, OutputThatIsAnInputFileIsNeverTruncated) {
  drive_.Write("T.BBS", "template *\r\n");
  drive_.Write("D.TXT", "data\r\n");
  // Makes the directory SUB, so that SUB\..\D.TXT leads back to the data file.
  drive_.Write("SUB/X", "");
  struct Case {
    const char* output;
    const char* message;
  };
  // The names differ from the job's own in case or path but lead to the same files, so comparing
  // the strings would not be enough. The message shows the name as it was given.
  const Case cases[] = {
      {"c:\\t.bbs", "The output file c:\\t.bbs is the same as the background file!"},
      {"C:\\SUB\\..\\D.TXT", "The output file C:\\SUB\\..\\D.TXT is the same as the input file!"},
  };
  for (const Case& c : cases) {
    JobSettings.OutputName = c.output;
    testing_support::ReportRecorder& boxes = Reported();
    EXPECT_EQ(RunJob(), JobOutcome::Refused(c.message));
    EXPECT_EQ(boxes.Take(), std::string("refused: ") + c.message + "\n") << c.output;
    EXPECT_EQ(LogMessages().back(), c.message);
  }
  EXPECT_EQ(drive_.Read("T.BBS"), "template *\r\n");
  EXPECT_EQ(drive_.Read("D.TXT"), "data\r\n");
  EXPECT_EQ(LogMessages().size(), 2u);  // no run was started
}

// Nor is it a file the program writes itself: the log it appends to during
// the run, the configuration it rewrites at the end.
TEST_F(RunJobTest, OutputThatIsTheLogOrTheConfigurationIsRefused) {
  drive_.Write("T.BBS", "template *\r\n");
  drive_.Write("D.TXT", "data\r\n");
  const std::string log = "01/01/2026 at 00:00:00 -> kept\r\n";
  const std::string ini = "[OPTIONS]\r\n";
  drive_.Write("TAMLET.INI", ini);
  struct Case {
    const char* output;
    const char* message;
  };
  const Case cases[] = {
      {"C:\\tamlet.log", "The output file C:\\tamlet.log is the same as the activity log!"},
      {"C:\\TAMLET.INI", "The output file C:\\TAMLET.INI is the same as the configuration file!"},
  };
  for (const Case& c : cases) {
    // Written afresh for each case, so that the log holds one old line and this case's refusal.
    // The old line also proves that the log was not emptied.
    drive_.Write("TAMLET.LOG", log);
    JobSettings.OutputName = c.output;
    EXPECT_EQ(RunJob(), JobOutcome::Refused(c.message));
    EXPECT_EQ(LogMessages(), (std::vector<std::string>{"kept", c.message}));
  }
  EXPECT_EQ(drive_.Read("TAMLET.INI"), ini);
  // A log not made yet: the run's first line would make it before the output.
  std::filesystem::remove(drive_.Host("TAMLET.LOG"));
  // With no file of that name there is nothing on the host to compare, so the clash must be seen
  // from the name. The refusal itself then makes the log.
  JobSettings.OutputName = "C:\\tamlet.log";
  EXPECT_EQ(RunJob(), JobOutcome::Refused("The output file C:\\tamlet.log is the same as the activity log!"));
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{"The output file C:\\tamlet.log is the same as the activity log!"}));
  // With the log off, the file of that name is an output like any other.
  Configuration.UseActivityLog = false;
  JobSettings.OutputName = "C:\\TAMLET.LOG";
  EXPECT_EQ(RunJob(), JobOutcome{});
  EXPECT_EQ(drive_.Read("TAMLET.LOG"), "template d\r\n");
}

// A directory on the way that two host directories share is said as such,
// for a file to read and for the output alike, and nothing is written.
TEST_F(RunJobTest, ADirectoryTwoHostDirectoriesShareIsSaidWithBoth) {
  drive_.Write("T.BBS", "template *\r\n");
  drive_.Write("D.TXT", "data\r\n");
  drive_.Write("Work/D.TXT", "data\r\n");
  drive_.Write("work/other", "");
  // The two directories may be found in either order, so the message is accepted with either one
  // first.
  const std::string both = " names two host files: " + drive_.Host("Work") + " and " + drive_.Host("work") + "!";
  const std::string bothOther = " names two host files: " + drive_.Host("work") + " and " + drive_.Host("Work") + "!";
  const Tweak cases[] = {[](JobSettingsRecord& j) { j.InputName = "C:\\WORK\\D.TXT"; },
                         [](JobSettingsRecord& j) { j.OutputName = "C:\\WORK\\O.TXT"; }};
  for (const Tweak& tweak : cases) {
    const JobSettingsRecord saved = JobSettings;
    tweak(JobSettings);
    // The tweak changes one of the two names; whichever differs from the saved settings tells
    // which file the refusal must name.
    const std::string name = JobSettings.InputName == saved.InputName ? "The output file C:\\WORK\\O.TXT"
                                                                       : "The input file C:\\WORK\\D.TXT";
    const std::string refusal = RunJob().message;
    EXPECT_TRUE(refusal == name + both || refusal == name + bothOther) << refusal;
    JobSettings = saved;
  }
  EXPECT_FALSE(drive_.Exists("Work/O.TXT") || drive_.Exists("work/O.TXT") || drive_.Exists("O.TXT"));
}

// What a run looks up, by full DOS name; and a change of the host made
// right after the output's lookup, between the job's checks and its opens.
std::map<std::string, int> lookups;
// Runs once, at the next lookup of C:\O.TXT, and is empty when a test wants no change.
std::function<void()> afterOutputLookup;

void CountLookup(const std::string& fullName) {
  ++lookups[fullName];
  // exchange empties the hook before the old function is called, so a lookup of the same name from
  // inside it cannot start it again.
  if (fullName == "C:\\O.TXT" && afterOutputLookup) std::exchange(afterOutputLookup, nullptr)();
}

class LookupTest : public RunJobTest {
 protected:
  void SetUp() override {
    RunJobTest::SetUp();
    // The watch is set after the base class has finished its own set-up, so the counts start from
    // zero with the test's first lookup.
    lookups.clear();
    dos::WatchLookups(&CountLookup);
  }
  void TearDown() override {
    dos::WatchLookups(nullptr);
    // The function may capture this fixture, so it must not stay behind for a later test, when the
    // fixture is gone.
    afterOutputLookup = nullptr;
  }
};

// A second lookup of a name could find another file than the one checked, so the count must be
// exactly one. A name that was not looked up at all reads as 0 and fails as well.
TEST_F(LookupTest, ARunLooksEachOfItsNamesUpOnce) {
  EXPECT_EQ(Merge("[***]", "abc\r\n"), "[abc]");
  EXPECT_EQ(lookups["C:\\T.BBS"], 1);
  EXPECT_EQ(lookups["C:\\D.TXT"], 1);
  EXPECT_EQ(lookups["C:\\O.TXT"], 1);
}

// Between the checks and the opens the names come to mean other files: the
// template's name is taken by a second host file (looked up afresh it would
// name neither), and a link that would make the output name the data file
// appears. The run reads and writes the files it checked.
TEST_F(LookupTest, ANameThatChangesAfterItsCheckCannotSwapTheFileOpened) {
  drive_.Write("t.bbs", "[***]");
  drive_.Write("D.TXT", "abc\r\n");
  // By the time this runs the template and data have been found. The job must go on with those
  // results: t.bbs still gives [***], and O.TXT becomes a new file instead of following the link
  // into D.TXT.
  afterOutputLookup = [this] {
    drive_.Write("T.BBS", "other ***");
    ASSERT_EQ(symlink("D.TXT", drive_.Host("o.txt").c_str()), 0);
  };
  RunJob();
  EXPECT_EQ(drive_.Read("O.TXT"), "[abc]");
  EXPECT_EQ(drive_.Read("D.TXT"), "abc\r\n");
  EXPECT_EQ(LogMessages().back(), "Tamlet Process Completed.");
}

// The output is made beside the old one and takes its name when whole.
TEST_F(RunJobTest, TheOutputIsReplacedWhole) {
  drive_.Write("O.TXT", "old");
  // A hard link shares the file's contents, so writing into the old file in place would change
  // HARD.TXT too. It still reads "old" if a new file took the name.
  ASSERT_EQ(link(drive_.Host("O.TXT").c_str(), drive_.Host("HARD.TXT").c_str()), 0);
  drive_.Write("REAL.TXT", "old real");
  ASSERT_EQ(symlink("REAL.TXT", drive_.Host("L.TXT").c_str()), 0);
  EXPECT_EQ(Merge("[***]", "abc\r\n"), "[abc]");
  EXPECT_EQ(drive_.Read("HARD.TXT"), "old");  // a hard link keeps the old contents
  // Merge returns what O.TXT holds, and this job writes to L.TXT, so the result is still the first
  // run's. Through the symbolic link the target is replaced and the link itself stays.
  EXPECT_EQ(Merge("[***]", "xyz\r\n", [](JobSettingsRecord& j) { j.OutputName = "C:\\L.TXT"; }), "[abc]");
  EXPECT_EQ(drive_.Read("REAL.TXT"), "[xyz]");
  EXPECT_TRUE(std::filesystem::is_symlink(drive_.Host("L.TXT")));
  EXPECT_EQ(HostFiles(), (std::vector<std::string>{"D.TXT", "HARD.TXT", "L.TXT", "O.TXT", "REAL.TXT", "T.BBS",
                                                   "TAMLET.LOG"}));
}

// A write that fails half way ends the run; the old output stays whole
// under its name, nothing half-written is left beside it, and the log says why.
TEST_F(RunJobTest, AFailedMergeKeepsTheOldOutput) {
  // Three buffers of text make the job write several times. The failure, one buffer and 100 bytes
  // in, thus comes when part of the new output is already on disk.
  drive_.Write("T.BBS", std::string(3 * OutputFile::kBufferSize, 'x') + "***");
  drive_.Write("D.TXT", "abc\r\n");
  drive_.Write("O.TXT", "old");
  // Once: the log line after the failure still goes out.
  EXPECT_EXIT((dos::FailWritesAfter(OutputFile::kBufferSize + 100, true), RunJob()), testing::ExitedWithCode(101),
              "Runtime error 101: disk write error \\(C:\\\\O.TXT\\)");
  EXPECT_EQ(drive_.Read("O.TXT"), "old");
  // The full list shows that the unfinished new file was removed as well.
  EXPECT_EQ(HostFiles(), (std::vector<std::string>{"D.TXT", "O.TXT", "T.BBS", "TAMLET.LOG"}));
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{"Tamlet Process Started.",
                                                     "The output file C:\\O.TXT could not be written (disk write error)!",
                                                     "Runtime error 101: disk write error (C:\\O.TXT)"}));
}

TEST_F(RunJobTest, OutputThatCannotBeCreatedEndsTheProgram) {
  drive_.Write("T.BBS", "*");
  drive_.Write("D.TXT", "a");
  // The directory does not exist, so creating the file fails with DOS error 3, which is also the
  // exit code. The read-only file below gives 5 in the same way.
  JobSettings.OutputName = "C:\\NODIR\\O.TXT";
  EXPECT_EXIT(RunJob(), testing::ExitedWithCode(3), "Runtime error 3");
  drive_.Write("RO.TXT", "old");
  ASSERT_EQ(dos::SetAttributes("C:\\RO.TXT", dos::kAttrReadOnly), 0);
  JobSettings.OutputName = "C:\\RO.TXT";
  EXPECT_EXIT(RunJob(), testing::ExitedWithCode(5), "Runtime error 5");
  EXPECT_EQ(drive_.Read("RO.TXT"), "old");
  // Both child processes append to the same log on the drive. Each has its start line first, so
  // the output is created after the start is logged, and each failure is told twice: in words for
  // the output, then as the runtime error.
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{
                               "Tamlet Process Started.",
                               "The output file C:\\NODIR\\O.TXT could not be created (path not found)!",
                               "Runtime error 3: path not found (C:\\NODIR\\O.TXT)",
                               "Tamlet Process Started.",
                               "The output file C:\\RO.TXT could not be created (file access denied)!",
                               "Runtime error 5: file access denied (C:\\RO.TXT)"}));
}

// A runtime error reaches the caller's reporter, which decides how the run
// ends (here by an exception, as batch mode's -k does); once the job has
// started, its log has the line first. The strict check comes before the
// start and logs nothing; a log that cannot be written is not written again.
TEST_F(RunJobTest, ARuntimeErrorEndsTheRunThroughTheReporter) {
  struct Ended {
    dos::ErrorCode code;
    std::string dosName;
  };
  class EndingReporter : public testing_support::ReportRecorder {
   protected:
    // Throwing leaves RunJob at the point of the error, so the test can catch the code and name in
    // its own process, without a child.
    void EndRun(dos::ErrorCode code, const std::string& dosName) override { throw Ended{code, dosName}; }
  };
  struct Case {
    const char* name;
    // Changes the job, the configuration or a fault hook just before the run. The loop restores
    // both records from its copies first, so no case sees the changes of another.
    std::function<void(JobSettingsRecord&, ConfigurationRecord&)> set;
    dos::ErrorCode code;
    std::string dosName;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"output not made", [](JobSettingsRecord& job, ConfigurationRecord&) { job.OutputName = "C:\\NODIR\\O.TXT"; }, dos::kPathNotFound,
       "C:\\NODIR\\O.TXT",
       {"Tamlet Process Started.", "The output file C:\\NODIR\\O.TXT could not be created (path not found)!",
        "Runtime error 3: path not found (C:\\NODIR\\O.TXT)"}},
      {"template unread by the strict check",
       [](JobSettingsRecord& job, ConfigurationRecord&) {
         job.StrictData = true;
         // With 0 the very first read fails, which here is the strict check's read of the
         // template.
         dos::FailReadsAfter(0);
       },
       dos::kDiskReadError, "C:\\T.BBS", {}},
      {"log not writable", [](JobSettingsRecord&, ConfigurationRecord& configuration) { configuration.LogFileName = "C:\\NODIR\\X.LOG"; },
       dos::kPathNotFound, "C:\\NODIR\\X.LOG", {}},
  };
  drive_.Write("T.BBS", "***");
  drive_.Write("D.TXT", "abc\r\n");
  const JobSettingsRecord job = JobSettings;
  const ConfigurationRecord configuration = Configuration;
  for (const Case& c : cases) {
    std::filesystem::remove(drive_.Host("TAMLET.LOG"));
    JobSettings = job;
    Configuration = configuration;
    c.set(JobSettings, Configuration);
    EndingReporter reporter;
    try {
      (void)merge::RunJob(JobSettings, Configuration, Paths, reporter);
      ADD_FAILURE() << c.name << ": the run went on";
    } catch (const Ended& ended) {
      EXPECT_EQ(ended.code, c.code) << c.name;
      EXPECT_EQ(ended.dosName, c.dosName) << c.name;
    }
    // -1 switches the read fault off again. It must come before LogMessages, which reads the log
    // from the same drive.
    dos::FailReadsAfter(-1);
    EXPECT_EQ(LogMessages(), c.log) << c.name;
    // A runtime error goes through EndRun and not through a refusal, so the recorder has no text.
    EXPECT_EQ(reporter.Take(), "") << c.name;
  }
}

TEST_F(RunJobTest, NulTakesTheOutputAndGivesNothingToRead) {
  drive_.Write("T.BBS", "[***]");
  drive_.Write("D.TXT", "abc\r\n");
  Configuration.LogFileName = "C:\\NUL.LOG";  // a log nobody keeps
  // The device is known by its base name, whatever the case, directory or extension: nul, C:\NUL,
  // NUL.TXT and NUL.LOG are all used here.
  JobSettings.OutputName = "nul";
  RunJob();
  JobSettings.OutputName = "C:\\O.TXT";
  JobSettings.BackgroundName = "C:\\NUL";
  JobSettings.PreFileCode = "pre";
  RunJob();
  // A template read from NUL is empty, so the output is the PreFileCode and nothing else. Data
  // read from NUL is empty too, so the field below is three blanks.
  EXPECT_EQ(drive_.Read("O.TXT"), "pre");
  JobSettings.BackgroundName = "C:\\T.BBS";
  JobSettings.InputName = "NUL.TXT";
  RunJob();
  EXPECT_EQ(drive_.Read("O.TXT"), "pre[   ]");
  // No host file was made for either NUL name, and there is no log.
  EXPECT_EQ(std::vector<std::string>({"D.TXT", "O.TXT", "T.BBS"}), HostFiles());
}

TEST_F(RunJobTest, ConHeldByTheMenusIsRefusedBeforeAnythingOpens) {
  drive_.Write("T.BBS", "*");
  drive_.Write("D.TXT", "a");
  dos::SetConsoleHeld(true);
  // Puts CON in each of the three names in turn and restores it, so each refusal is about that one
  // name while the other two are usable.
  for (std::string* name : {&JobSettings.BackgroundName, &JobSettings.InputName, &JobSettings.OutputName}) {
    const std::string saved = *name;
    *name = "C:\\CON";
    testing_support::ReportRecorder& boxes = Reported();
    RunJob();
    EXPECT_NE(boxes.Take().find("is the console, which only batch mode can use!"),
              std::string::npos);
    *name = saved;
  }
  // The flag belongs to the process; left set, it would refuse CON in later tests.
  dos::SetConsoleHeld(false);
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{
                               "The background file C:\\CON is the console, which only batch mode can use!",
                               "The input file C:\\CON is the console, which only batch mode can use!",
                               "The output file C:\\CON is the console, which only batch mode can use!",
                           }));
  EXPECT_FALSE(drive_.Exists("O.TXT"));
}

TEST_F(RunJobTest, ARefusedDeviceAsOutputEndsTheProgramAsAnyUnusableOutput) {
  drive_.Write("T.BBS", "*");
  drive_.Write("D.TXT", "a");
  JobSettings.OutputName = "C:\\LPT1.TXT";
  // LPT1.TXT names the device in spite of its extension. The error comes when the output is made,
  // not as a refusal, and the list below shows that no host file got the name.
  EXPECT_EXIT(RunJob(), testing::ExitedWithCode(152), "Runtime error 152: drive not ready \\(C:\\\\LPT1.TXT\\)");
  EXPECT_EQ(std::vector<std::string>({"D.TXT", "T.BBS", "TAMLET.LOG"}), HostFiles());
}

TEST_F(RunJobTest, ReadErrorOfTheDataFileEndsTheProgram) {
  drive_.Write("T.BBS", "***|");
  // Reading /proc/self/mem at offset 0 fails with EIO: a disk read error.
  ASSERT_EQ(symlink("/proc/self/mem", drive_.Host("D.TXT").c_str()), 0);
  EXPECT_EXIT(RunJob(), testing::ExitedWithCode(100), "Runtime error 100");
}

// Strict data in the menus: the box names the first problem, and nothing is written.
TEST_F(RunJobTest, StrictDataRefusalNamesTheFirstProblem) {
  drive_.Write("T.BBS", "[####]");
  // Three characters fit four columns, so the width is not the problem: the letter is what makes
  // the value unfit for a number field.
  drive_.Write("D.TXT", "12a\r\n");
  drive_.Write("O.TXT", "old");
  JobSettings.StrictData = true;
  testing_support::ReportRecorder& boxes = Reported();
  // The same text must reach the caller, the box and the log. It gives the file, line, field,
  // width and value, so that the user can find the place.
  const std::string refusal = "The input file C:\\D.TXT does not fit the template: 1 problem "
                              "(C:\\D.TXT:1: field 1 (number, 4 wide): \"12a\" is not a number)";
  EXPECT_EQ(RunJob(), JobOutcome::Refused(refusal));
  EXPECT_EQ(boxes.Take(), "refused: " + refusal + "\n");
  EXPECT_EQ(LogMessages(), std::vector<std::string>{refusal});
  EXPECT_EQ(drive_.Read("O.TXT"), "old");
}

}  // namespace
}  // namespace merge
