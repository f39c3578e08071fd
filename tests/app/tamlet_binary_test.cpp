// The real tamlet binary in batch mode, run without a terminal.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/log_lines.h"
#include "support/temp_drive.h"
#include "tamlet_process.h"

namespace {

using app_testing::RunTamlet;

// The iteration order of a directory is unspecified, so the names are sorted before they are
// returned; this lets a caller compare the whole listing with a fixed list.
std::vector<std::string> HostNamesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The text must match byte for byte, blank lines included. IsHelp compares it as a prefix, so the
// option and environment sections that follow it can change without touching this constant.
const char kHelp[] =
    "Tamlet Command Line Structure:\n"
    "\n"
    "TAMLET.EXE FILE1 FILE2 FILE3 etc.\n"
    "\n"
    "Tamlet will execute the parameters contained in FILE1.TML\n"
    "(A full path is optional.)\n"
    "(This file can be created by executing TAMLET.EXE.)\n"
    "\n"
    "Tamlet will execute each filename entered on the command line.\n"
    "\n";

// A job file in C:\WORK merging C:\WORK\<name>.BBS with <name>.TXT into <name>.OUT.
std::string JobFile(const std::string& name, const std::string& output = "") {
  // An empty output selects the default name in C:\WORK. Lines end in CR LF, the last one too, so
  // a test can append another setting such as RepeatTemplate to the result and still have a
  // well-formed file.
  return "TMLVersion=1.00\r\n\r\nTamlet Information File\r\n\r\n"
         "BackgroundName=C:\\WORK\\" + name + ".BBS\r\n"
         "InputName=C:\\WORK\\" + name + ".TXT\r\n"
         "OutputName=" + (output.empty() ? "C:\\WORK\\" + name + ".OUT" : output) + "\r\n";
}

// Tests share one layout: C:\PROG holds the configuration and the default log, C:\WORK holds the
// jobs and is the current directory of the runs.
class TamletBinaryTest : public testing_support::DriveTest {
 protected:
  // No TAMLET.INI is written here, so a test that adds none begins as a first start, with its
  // announcement on standard error. The README in WORK also appears in the full listing that
  // OutputNamesAreMadeTheWayDosMakesThem compares.
  void SetUp() override {
    drive_.Write("PROG/README", "");
    drive_.Write("WORK/README", "");
  }

  // Writes all three files of a runnable job, replacing those of an earlier call with the same
  // name. Smith fills the five stars and 42 is right-aligned in the four number signs, so the line
  // comes out as "Dear Smith, you owe   42." with three blanks before the number. Tests that need
  // a broken job remove or overwrite one of the files afterwards.
  void AddJob(const std::string& name, const std::string& output = "") {
    drive_.Write("WORK/" + name + ".TML", JobFile(name, output));
    drive_.Write("WORK/" + name + ".BBS", "Dear *****, you owe ####.\r\n");
    drive_.Write("WORK/" + name + ".TXT", "Smith\r\n42\r\n");
  }

  // Runs in C:\WORK with the program directory C:\PROG.
  app_testing::ProcessResult Run(const std::vector<std::string>& arguments) {
    // Tests that need another environment, or their own standard input or output, call RunTamlet
    // directly instead.
    return RunTamlet(arguments, drive_.Host("WORK"), {"TAMLET=C:\\PROG"});
  }

  // Reads the log at its default place. A test that redirects LogFileName has to look for its
  // messages elsewhere, and the messages of several runs in one test add up here.
  std::vector<std::string> LogMessages() const {
    return testing_support::LogMessages(drive_.Read("PROG/TAMLET.LOG"));
  }

  // With a configuration in place the first-start announcement does not appear, which tests
  // comparing standard error exactly depend on. The call replaces the whole file, so a test that
  // needs other options writes its own TAMLET.INI afterwards.
  void ConfigureQuietly(bool log) {
    drive_.Write("PROG/TAMLET.INI", std::string("[OPTIONS]\r\nUseActivityLog=") +
                                        (log ? "TRUE" : "FALSE") + "\r\n");
  }
};

// The text DOS showed first, then the options and the environment.
bool IsHelp(const std::string& out) {
  // The searches begin with a line feed so that an entry counts only at the start of a line, not
  // where its name is mentioned inside a description.
  return out.starts_with(kHelp) && out.find("\n  -o, --output FILE") != std::string::npos &&
         out.find("\n  --  ") != std::string::npos && out.find("\n  DOS_DRIVES  ") != std::string::npos &&
         out.find("\n  TAMLET  ") != std::string::npos;
}

TEST_F(TamletBinaryTest, HelpWordsPrintTheTenLinesAndTouchNothing) {
  // The spellings cover both the DOS switches, in mixed case, and the Unix ones. The job named
  // after each word does not exist, yet the exit code is 0 and standard error is empty, so help is
  // answered before job names are looked at.
  for (const char* word : {"/h", "/HELP", "/Help", "/?", "?", "-h", "--help"}) {
    const auto result = Run({word, "job1"});
    EXPECT_EQ(result.exitCode, 0) << word;
    EXPECT_TRUE(IsHelp(result.out)) << word << ": " << result.out;
    EXPECT_EQ(result.err, "") << word;
  }
  // A first start would create this file, so its absence shows that the configuration was not even
  // loaded and saved.
  EXPECT_FALSE(drive_.Exists("PROG/TAMLET.INI"));
}

// Options are answered before anything is read or written; a job named
// beside an unknown option does not run.
TEST_F(TamletBinaryTest, OptionsTouchNothing) {
  // An out value of "help" is a marker that sends the case to IsHelp; other values are compared
  // literally with standard output.
  struct Case {
    std::vector<std::string> arguments;
    int code;
    const char* out;
    const char* err;
  };
  AddJob("JOB1");
  // The cases fix the precedence: an option counts even behind a job name, case does not matter
  // for --Version, and an unknown option ends with 2 although -h follows it. TAMLET_VERSION has to
  // be a string literal, since it is joined to its neighbours at compile time.
  const Case cases[] = {
      {{"--version"}, 0, "tamlet " TAMLET_VERSION "\n", ""},
      {{"job1", "--Version"}, 0, "tamlet " TAMLET_VERSION "\n", ""},
      {{"-x"}, 2, "", "tamlet: unknown option '-x'\nTry 'tamlet --help' for the command line.\n"},
      {{"job1", "--verbose", "-h"}, 2, "",
       "tamlet: unknown option '--verbose'\nTry 'tamlet --help' for the command line.\n"},
      {{"job1", "-h"}, 0, "help", ""},
  };
  for (const Case& c : cases) {
    const auto result = Run(c.arguments);
    EXPECT_EQ(result.exitCode, c.code) << c.arguments[0];
    if (std::string(c.out) == "help") {
      EXPECT_TRUE(IsHelp(result.out)) << result.out;
    } else {
      EXPECT_EQ(result.out, c.out) << c.arguments[0];
    }
    EXPECT_EQ(result.err, c.err) << c.arguments[0];
  }
  EXPECT_FALSE(drive_.Exists("PROG/TAMLET.INI"));
  // JOB1 is complete and could run, so a missing output means that it was not started, not that it
  // failed.
  EXPECT_FALSE(drive_.Exists("WORK/JOB1.OUT"));
}

// After "--" an option's name is a job name, a second "--" too; "--" alone
// names no job and asks for the menu, which needs a terminal.
TEST_F(TamletBinaryTest, AfterDoubleDashOptionsAreJobNames) {
  ConfigureQuietly(false);
  // Job names are cut to eight characters: "--version" has nine, so it is looked up as
  // --VERSIO.TML. The second "--" is already short enough and becomes --.TML.
  auto result = Run({"--", "--version", "--"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "tamlet: skipped C:\\WORK\\--VERSIO.TML: the job file does not exist\n"
            "tamlet: skipped C:\\WORK\\--.TML: the job file does not exist\n");
  result = Run({"--"});
  EXPECT_EQ(result.exitCode, 1);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test; whatever follows the first line is left open.
  EXPECT_EQ(result.err.rfind("tamlet: the interactive menu needs a terminal\n", 0), 0u) << result.err;
}

// Help that cannot be written is a write failure like any other.
TEST_F(TamletBinaryTest, HelpOnAFullDiskEndsWith101) {
  const std::string full = drive_.Host("FULL");
  // Character device 1,7 is the one behind /dev/full on Linux: opening it works and writing to it
  // fails for lack of space. Creating a device node needs privileges, so the test is skipped where
  // mknod is refused.
  if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) GTEST_SKIP() << "no mknod here";
  for (const char* word : {"/?", "--version"}) {
    // The last two arguments replace standard input and standard output, so the help text itself
    // is what cannot be written. Standard error stays captured and carries the message.
    const auto result = RunTamlet({word}, drive_.Host("WORK"), {}, "/dev/null", full);
    EXPECT_EQ(result.exitCode, 101) << word;
    EXPECT_EQ(result.err, "tamlet: Runtime error 101: disk write error\n") << word;
  }
}

// Names go to standard error in the locale's character set: a message box
// without a terminal, and the line of a skipped job.
TEST_F(TamletBinaryTest, NamesInMessagesFollowTheLocale) {
  const std::string cafe = "CAF\xC3\x89";  // "CAFÉ" as the host and the shell spell it
  // The program directory has to exist, because a TAMLET value naming a missing directory falls
  // back to the current one and the message would then show another path.
  drive_.Write(cafe + "/X", "");
  struct Case {
    const char* locale;
    std::string shown;
  };
  const Case cases[] = {{"LANG=C.UTF-8", cafe}, {"LANG=C", "CAF?"}};
  for (const Case& c : cases) {
    // The run of the previous case created this file. Without removing it the second run would not
    // be a first start and the message box would be missing.
    std::remove(drive_.Host(cafe + "/TAMLET.INI").c_str());
    // LC_ALL and LC_CTYPE take precedence over LANG, so both are emptied to keep the locale of
    // whoever runs the tests from deciding the result.
    const auto result = RunTamlet({"job\xC3\xA9"}, drive_.Host("WORK"),
                                  {"TAMLET=C:\\" + cafe, "LC_ALL=", "LC_CTYPE=", c.locale});
    // The job name is upper-cased in its ASCII letters while the accented letter keeps its case.
    // In the C locale the two-byte character becomes one question mark, not two.
    EXPECT_EQ(result.err, "tamlet: Information: The file C:\\" + c.shown +
                              "\\TAMLET.INI could not be found!  Tamlet will create a new one for "
                              "you.\ntamlet: skipped C:\\WORK\\JOB" +
                              (c.shown == cafe ? "\xC3\xA9" : "?") +
                              ".TML: the job file does not exist\n")
        << c.locale;
  }
}

TEST_F(TamletBinaryTest, BatchRunsEveryJobAndLogsTheMissingOne) {
  AddJob("JOB1");
  AddJob("JOB2");
  // The three arguments are a bare name, a name with no file, and a full path whose extension is
  // replaced by TML. The missing one stands in the middle to show that the batch continues past
  // it.
  const auto result = Run({"job1", "missing", "C:\\WORK\\JOB2.XYZ"});
  EXPECT_EQ(result.exitCode, 2) << result.err;  // the others ran, but one was skipped
  EXPECT_EQ(drive_.Read("WORK/JOB1.OUT"), "Dear Smith, you owe   42.\r\n");
  EXPECT_EQ(drive_.Read("WORK/JOB2.OUT"), "Dear Smith, you owe   42.\r\n");
  // No configuration was written beforehand, so this also shows that logging is on by default. The
  // line about the missing job lies between the two pairs, in command line order.
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{
                               "Tamlet Process Started.",
                               "Tamlet Process Completed.",
                               "Command line filename does not exist: C:\\WORK\\MISSING.TML",
                               "Tamlet Process Started.",
                               "Tamlet Process Completed.",
                           }));
  // First start: the configuration is announced on standard error and created.
  EXPECT_NE(result.err.find("could not be found!  Tamlet will create a new one for you."),
            std::string::npos);
  EXPECT_NE(drive_.Read("PROG/TAMLET.INI").find("[OPTIONS]\r\n"), std::string::npos);
}

TEST_F(TamletBinaryTest, JobNamesAreCutTo83AndGetTheirExtension) {
  ConfigureQuietly(true);
  AddJob("REPORT");
  AddJob("LONGERNA");
  // The eight-character cut turns longername into LONGERNA, and .txt gives way to .TML. Behind
  // other job names "/h" is no help word but a path: the slash stands for the root, which gives
  // C:\H.TML.
  const auto result = Run({"report.txt", "longername.txt", "/h"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, "tamlet: skipped C:\\H.TML: the job file does not exist\n");
  EXPECT_TRUE(drive_.Exists("WORK/REPORT.OUT"));
  EXPECT_TRUE(drive_.Exists("WORK/LONGERNA.OUT"));
  EXPECT_EQ(LogMessages().back(), "Command line filename does not exist: C:\\H.TML");
}

TEST_F(TamletBinaryTest, SameJobTwiceRunsTwiceFromTheStart) {
  ConfigureQuietly(true);
  AddJob("JOB1");
  drive_.Write("WORK/JOB1.OUT", std::string(100, 'o'));
  EXPECT_EQ(Run({"job1", "JOB1.TML"}).exitCode, 0);
  EXPECT_EQ(drive_.Read("WORK/JOB1.OUT"), "Dear Smith, you owe   42.\r\n");
  // Two messages for each of the two runs of the job: started and completed.
  EXPECT_EQ(LogMessages().size(), 4u);
}

// Every job that cannot run is logged, named on standard error and makes the
// exit code 2; the others still run.
TEST_F(TamletBinaryTest, SkippedJobsAreLoggedReportedAndEndWith2) {
  ConfigureQuietly(true);
  AddJob("NOBBS");
  AddJob("NOTXT");
  // The job's output is its own input file; running it would destroy the data it is about to read.
  AddJob("SAME", "C:\\WORK\\SAME.TXT");
  AddJob("GOOD");
  // An output that exists beforehand reveals whether a job opens it, and so empties it, before
  // finding out that its background file is missing.
  drive_.Write("WORK/NOBBS.OUT", "untouched");
  std::remove(drive_.Host("WORK/NOBBS.BBS").c_str());
  std::remove(drive_.Host("WORK/NOTXT.TXT").c_str());
  const auto result = Run({"nobbs", "notxt", "same", "gone", "good"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err,
            "tamlet: skipped C:\\WORK\\NOBBS.TML: The background file C:\\WORK\\NOBBS.BBS does not exist!\n"
            "tamlet: skipped C:\\WORK\\NOTXT.TML: The input file C:\\WORK\\NOTXT.TXT does not exist!\n"
            "tamlet: skipped C:\\WORK\\SAME.TML: The output file C:\\WORK\\SAME.TXT is the same as "
            "the input file!\n"
            "tamlet: skipped C:\\WORK\\GONE.TML: the job file does not exist\n");
  // The skipped jobs have no "Process Started" line: they are turned away before they count as
  // begun. Only the last job, GOOD, leaves a pair.
  EXPECT_EQ(LogMessages(),
            (std::vector<std::string>{
                "The background file C:\\WORK\\NOBBS.BBS does not exist!",
                "The input file C:\\WORK\\NOTXT.TXT does not exist!",
                "The output file C:\\WORK\\SAME.TXT is the same as the input file!",
                "Command line filename does not exist: C:\\WORK\\GONE.TML",
                "Tamlet Process Started.",
                "Tamlet Process Completed.",
            }));
  EXPECT_EQ(drive_.Read("WORK/NOBBS.OUT"), "untouched");
  EXPECT_EQ(drive_.Read("WORK/SAME.TXT"), "Smith\r\n42\r\n");
  EXPECT_EQ(drive_.Read("WORK/GOOD.OUT"), "Dear Smith, you owe   42.\r\n");
  // The exit code belongs to one run: the earlier skips do not linger once the command line names
  // only a good job.
  EXPECT_EQ(Run({"good"}).exitCode, 0);
}

// One file per record: a pass the name cannot number skips the job (the
// files before it stay) and the batch goes on.
TEST_F(TamletBinaryTest, APassTheOutputNameCannotNumberSkipsTheJob) {
  ConfigureQuietly(true);
  AddJob("LETTERS", "C:\\WORK\\L#.TXT");
  // Replaces the job file AddJob just wrote. With RepeatTemplate the template is run again for the
  // next record until the input is used up.
  drive_.Write("WORK/LETTERS.TML", JobFile("LETTERS", "C:\\WORK\\L#.TXT") + "RepeatTemplate=TRUE\r\n");
  std::string names;
  // The template takes one name per pass, so ten names make ten passes. The single # in L#.TXT has
  // room for one digit: passes 1 to 9 write L1.TXT to L9.TXT, and pass 10 does not fit.
  for (int i = 1; i <= 10; ++i) names += "Ann" + std::to_string(i) + "\r\n";
  drive_.Write("WORK/LETTERS.BBS", "Dear *****.\r\n");
  drive_.Write("WORK/LETTERS.TXT", names);
  AddJob("GOOD");
  const auto result = Run({"letters", "good"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, "tamlet: skipped C:\\WORK\\LETTERS.TML: The output file C:\\WORK\\L#.TXT has no room for "
                        "the number 10!\n");
  // Ann9 has four letters and the field five places, hence the blank before the full stop.
  EXPECT_EQ(drive_.Read("WORK/L9.TXT"), "Dear Ann9 .\r\n");
  EXPECT_FALSE(drive_.Exists("WORK/L10.TXT"));
  // LETTERS has a start but no completion, because it was stopped in the middle and not turned
  // away at the beginning as other skipped jobs are.
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{
                               "Tamlet Process Started.",
                               "The output file C:\\WORK\\L#.TXT has no room for the number 10!",
                               "Tamlet Process Started.",
                               "Tamlet Process Completed.",
                           }));
  EXPECT_EQ(drive_.Read("WORK/GOOD.OUT"), "Dear Smith, you owe   42.\r\n");
}

// A name two host files share is said to be shared, naming both, and the
// job is skipped before anything is written; the batch goes on.
TEST_F(TamletBinaryTest, ANameTwoHostFilesShareSkipsItsJobNamingBoth) {
  ConfigureQuietly(true);
  AddJob("INPUT");
  // 9 is the length of "INPUT.TXT". The position is found in a second, identical string; the
  // background name INPUT.BBS comes earlier but does not match the search.
  drive_.Write("WORK/INPUT.TML", JobFile("INPUT").replace(JobFile("INPUT").find("INPUT.TXT"), 9, "SHARED.TXT"));
  AddJob("OUTPUT", "C:\\WORK\\A.TXT");
  AddJob("GOOD");
  // The pairs differ only in case, which a case-sensitive host keeps as two files while DOS sees
  // one name. Each file holds its own name, so the checks at the end can tell whether either was
  // written to.
  for (const char* host : {"shared.txt", "SHARED.TXT", "a.txt", "A.TXT", "twin.tml", "TWIN.TML"}) {
    drive_.Write(std::string("WORK/") + host, host);
  }
  const auto result = Run({"input", "output", "twin", "good"});
  EXPECT_EQ(result.exitCode, 2);
  // Escapes the backslashes, dots and plus signs, so that paths are matched literally. Other
  // characters special to a regular expression are not escaped; text containing them must not go
  // through here unchanged.
  auto quoted = [](std::string text) { return std::regex_replace(text, std::regex(R"([\\.+])"), R"(\$&)"); };
  const std::string work = quoted(drive_.Host("WORK") + "/");
  // Either host file may come first.
  auto both = [&](const std::string& one, const std::string& other) {
    return "names two host files: (" + work + one + " and " + work + other + "|" + work + other + " and " + work +
           one + ")";
  };
  const std::string expected =
      quoted("tamlet: skipped C:\\WORK\\INPUT.TML: The input file C:\\WORK\\SHARED.TXT ") +
      both(quoted("shared.txt"), quoted("SHARED.TXT")) + "!\n" +
      quoted("tamlet: skipped C:\\WORK\\OUTPUT.TML: The output file C:\\WORK\\A.TXT ") +
      both(quoted("a.txt"), quoted("A.TXT")) + "!\n" + quoted("tamlet: skipped C:\\WORK\\TWIN.TML: the job file ") +
      both(quoted("twin.tml"), quoted("TWIN.TML")) + "\n";
  // The whole of standard error must match, so an extra line fails the test as well as a missing
  // one.
  EXPECT_TRUE(std::regex_match(result.err, std::regex(expected))) << result.err;
  const std::vector<std::string> log = LogMessages();
  ASSERT_EQ(log.size(), 5u);
  // Only the beginning is compared, since the order of the two host names that follow is not
  // fixed.
  EXPECT_EQ(log[0].rfind("The input file C:\\WORK\\SHARED.TXT names two host files: ", 0), 0u) << log[0];
  EXPECT_EQ(log[1].rfind("The output file C:\\WORK\\A.TXT names two host files: ", 0), 0u) << log[1];
  EXPECT_EQ(log[2].rfind("Command line filename C:\\WORK\\TWIN.TML names two host files: ", 0), 0u) << log[2];
  EXPECT_EQ(drive_.Read("WORK/a.txt"), "a.txt");
  EXPECT_EQ(drive_.Read("WORK/A.TXT"), "A.TXT");
  EXPECT_EQ(drive_.Read("WORK/GOOD.OUT"), "Dear Smith, you owe   42.\r\n");
}

TEST_F(TamletBinaryTest, LogSwitchedOffLeavesNoTrace) {
  ConfigureQuietly(false);
  const auto result = Run({"nothing"});
  EXPECT_EQ(result.exitCode, 2);
  // Switching the log off does not silence standard error: the skip is still reported there and
  // still makes the exit code 2.
  EXPECT_EQ(result.err, "tamlet: skipped C:\\WORK\\NOTHING.TML: the job file does not exist\n");
  EXPECT_FALSE(drive_.Exists("PROG/TAMLET.LOG"));
}

TEST_F(TamletBinaryTest, InputOutputFailuresEndWithTheErrorNumber) {
  struct Case {
    const char* output;
    int code;
  };
  drive_.Write("WORK/RO.OUT", "read-only");
  ASSERT_EQ(chmod(drive_.Host("WORK/RO.OUT").c_str(), 0444), 0);
  // The codes are the DOS error numbers: 3 for a path that does not exist, 5 for access denied to
  // a read-only file.
  const Case cases[] = {
      {"C:\\NODIR\\JOB1.OUT", 3},
      {"C:\\WORK\\RO.OUT", 5},
  };
  const std::string ini = "[OPTIONS]\r\nExplodeDelay=7\r\n";
  for (const Case& c : cases) {
    drive_.Write("PROG/TAMLET.INI", ini);
    AddJob("JOB1", c.output);
    AddJob("JOB2");
    // Unlike a skipped job, a runtime error ends the whole batch with its own number as exit code.
    // JOB2 is sound, so its missing output shows that it was not reached.
    const auto result = Run({"job1", "job2"});
    EXPECT_EQ(result.exitCode, c.code) << c.output;
    EXPECT_NE(result.err.find("Runtime error " + std::to_string(c.code)), std::string::npos)
        << result.err;
    EXPECT_FALSE(drive_.Exists("WORK/JOB2.OUT")) << "later jobs must not run";
    // The configuration is compared as a whole: a rewrite, even one that merely added default
    // settings, would change the text.
    EXPECT_EQ(drive_.Read("PROG/TAMLET.INI"), ini) << "configuration must not be rewritten";
  }
  EXPECT_EQ(drive_.Read("WORK/RO.OUT"), "read-only");
}

TEST_F(TamletBinaryTest, InBatchModeConIsStandardInputAndOutput) {
  ConfigureQuietly(true);
  AddJob("JOB1", "con");
  // The second job's file is read from standard input, and it prints too.
  AddJob("JOB2");
  drive_.Write("stdin.tml", JobFile("JOB2", "C:\\WORK\\CON.OUT"));
  // The argument CON makes the run read a job file from standard input, which here is stdin.tml.
  // That job writes to C:\WORK\CON.OUT, which still means the console despite its directory and
  // extension, so both letters arrive on standard output.
  auto result = RunTamlet({"job1", "CON"}, drive_.Host("WORK"), {"TAMLET=C:\\PROG"}, drive_.Host("stdin.tml"));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Dear Smith, you owe   42.\r\nDear Smith, you owe   42.\r\n");
  EXPECT_EQ(LogMessages().size(), 4u);

  // The data from standard input, the log to standard output.
  drive_.Write("WORK/JOB3.TML", "BackgroundName=C:\\WORK\\JOB1.BBS\r\nInputName=CON\r\nOutputName=NUL\r\n");
  // The output goes to NUL and the log to the console, so standard output holds log lines and
  // nothing else and can be parsed as a log.
  drive_.Write("PROG/TAMLET.INI", "[OPTIONS]\r\nLogFileName=CON\r\n");
  drive_.Write("data.txt", "Jones\r\n7\r\n");
  result = RunTamlet({"job3"}, drive_.Host("WORK"), {"TAMLET=C:\\PROG"}, drive_.Host("data.txt"));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(testing_support::LogMessages(result.out),
            (std::vector<std::string>{"Tamlet Process Started.", "Tamlet Process Completed."}));
  // Device names must not turn into ordinary files on the host, in either spelling or with an
  // extension added.
  for (const char* made : {"WORK/CON", "WORK/con", "WORK/CON.TML", "WORK/NUL", "PROG/CON"}) {
    EXPECT_FALSE(drive_.Exists(made)) << made;
  }
}

// Overlapping batch runs (cron jobs) share one log: each line arrives whole
// and none is lost; the end-of-file mark an editor left is cut once.
TEST_F(TamletBinaryTest, RunsAtOnceAppendWholeLinesToOneLog) {
  ConfigureQuietly(true);
  AddJob("JOB1", "NUL");
  // The last byte is Ctrl-Z, the DOS end-of-file mark. If it stayed, the next line appended would
  // begin with it and fail the pattern below.
  drive_.Write("PROG/TAMLET.LOG", "01/01/2026 at 00:00:00 -> old\r\n\x1A");
  constexpr int kRuns = 4, kJobs = 300;
  const std::vector<std::string> jobs(kJobs, "job1");
  std::vector<std::future<app_testing::ProcessResult>> runs;
  // The launch policy forces real threads; with the default one the runs could be deferred and
  // happen one after another. The references captured stay valid because the futures are declared
  // after the jobs and waited for.
  for (int i = 0; i < kRuns; ++i) runs.push_back(std::async(std::launch::async, [&] { return Run(jobs); }));
  for (auto& run : runs) {
    const auto result = run.get();
    EXPECT_EQ(result.exitCode, 0) << result.err;
  }
  const std::string log = drive_.Read("PROG/TAMLET.LOG");
  // Must be an assertion that stops the test: with fewer than two bytes the subtraction below
  // would wrap around and substr would throw.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
  const std::regex shape("\\d\\d/\\d\\d/\\d{4} at \\d\\d:\\d\\d:\\d\\d -> (old|Tamlet Process (Started|Completed)\\.)");
  size_t lines = 0, broken = 0;
  // Steps from one CR LF to the next. A last line without an ending is taken up to the end of the
  // log, and adding 2 then moves past the size and ends the loop.
  for (size_t start = 0, end; start < log.size(); start = end + 2, ++lines) {
    end = log.find("\r\n", start);
    if (end == std::string::npos) end = log.size();
    if (!std::regex_match(log.substr(start, end - start), shape)) ++broken;
  }
  EXPECT_EQ(broken, 0u) << "spliced lines";
  // 4 runs of 300 jobs with two lines each give 2400, plus the old line: 2401.
  EXPECT_EQ(lines, 1u + 2 * kRuns * kJobs);
  const std::vector<std::string> messages = LogMessages();
  // The two messages are counted separately, so that a lost line of one kind cannot be hidden by a
  // surplus of the other.
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "Tamlet Process Started."), kRuns * kJobs);
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "Tamlet Process Completed."), kRuns * kJobs);
}

// A full disk, as a scratch device node in the test's drive.
TEST_F(TamletBinaryTest, DiskFullEndsWith101) {
  drive_.Write("PROG/TAMLET.INI", "[OPTIONS]\r\n");
  AddJob("JOB1", "C:\\WORK\\FULL");
  // The background is large so that a substantial amount really has to be written to the device,
  // which accepts nothing.
  drive_.Write("WORK/JOB1.BBS", std::string(200000, 'x') + "*");
  const std::string full = drive_.Host("WORK/FULL");
  if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) GTEST_SKIP() << "no mknod here";
  const auto result = Run({"job1"});
  EXPECT_EQ(result.exitCode, 101) << result.err;
  EXPECT_NE(result.err.find("Runtime error 101"), std::string::npos) << result.err;
}

// An output that is a FIFO goes to its reader. Nobody reading it, or the
// reader gone half way, is a failure, never a completed job.
TEST_F(TamletBinaryTest, AFifoOutputGoesToItsReaderOrFails) {
  ConfigureQuietly(true);
  AddJob("JOB1", "C:\\WORK\\PIPE.OUT");
  // More than a pipe holds by default on Linux (64 KB), so the run is still writing when a reader
  // that wants ten bytes leaves.
  const std::string text(200000, 'x');
  drive_.Write("WORK/JOB1.BBS", text + "*****.");
  const std::string fifo = drive_.Host("WORK/PIPE.OUT");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);

  // Nobody has the FIFO open for reading yet. A plain open for writing would wait for a reader;
  // the run has to report the drive as not ready instead of hanging.
  auto result = Run({"job1"});
  EXPECT_EQ(result.exitCode, 152) << result.err;
  EXPECT_NE(result.err.find("Runtime error 152: drive not ready (C:\\WORK\\PIPE.OUT)"), std::string::npos)
      << result.err;

  // A reader that takes `wanted` bytes, or all, and goes. It is there
  // before the run begins and reads once the run has opened the FIFO.
  auto reading = [&](size_t wanted) {
    // Opening without blocking succeeds even though there is no writer yet, and this descriptor
    // counts as a reader, so the run can open the FIFO straight away.
    const int waiting = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_GE(waiting, 0);
    // The descriptor and the count are captured by value because the thread outlives this call;
    // the FIFO's path belongs to the test and may be referred to.
    return std::async(std::launch::async, [&fifo, waiting, wanted] {
      // This open blocks until a writer appears, so the first read cannot mistake "no writer yet"
      // for the end of the data. Closing the waiting descriptor afterwards leaves one reader,
      // whose departure the run then notices. A read end inherited by the run would keep the pipe
      // open and hide that.
      const int fd = open(fifo.c_str(), O_RDONLY | O_CLOEXEC);  // not inherited by the run
      close(waiting);
      std::string got;
      char buffer[4096];
      ssize_t n;
      while (got.size() < wanted && (n = read(fd, buffer, sizeof buffer)) > 0) got.append(buffer, static_cast<size_t>(n));
      close(fd);
      return got;
    });
  };
  auto reader = reading(10);
  result = Run({"job1"});
  // One read can return up to 4096 bytes, so the reader may get more than the ten it asked for.
  EXPECT_GE(reader.get().size(), 10u);
  EXPECT_EQ(result.exitCode, 101) << result.err;
  EXPECT_NE(result.err.find("Runtime error 101"), std::string::npos) << result.err;

  reader = reading(std::string::npos);
  result = Run({"job1"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Compared as a condition so that a failure does not print two strings of 200,000 characters.
  EXPECT_TRUE(reader.get() == text + "Smith.");
  // The messages of all three runs, in order: no reader, reader gone early, reader that stays. The
  // two failures have a start but no completion.
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{
                               "Tamlet Process Started.",
                               "The output file C:\\WORK\\PIPE.OUT could not be created (drive not ready)!",
                               "Runtime error 152: drive not ready (C:\\WORK\\PIPE.OUT)",
                               "Tamlet Process Started.",
                               "The output file C:\\WORK\\PIPE.OUT could not be written (disk write error)!",
                               "Runtime error 101: disk write error (C:\\WORK\\PIPE.OUT)",
                               "Tamlet Process Started.", "Tamlet Process Completed."}));
  // The run must write into the FIFO, not replace it with a regular file of the same name.
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST_F(TamletBinaryTest, ProgramDirectoryFromTamletElseTheCurrentDirectory) {
  AddJob("JOB1");
  EXPECT_EQ(RunTamlet({"job1"}, drive_.Host("WORK"), {"TAMLET=C:\\PROG"}).exitCode, 0);
  EXPECT_TRUE(drive_.Exists("PROG/TAMLET.INI"));
  EXPECT_TRUE(drive_.Exists("PROG/TAMLET.LOG"));
  EXPECT_FALSE(drive_.Exists("WORK/TAMLET.INI"));

  // C:\GONE does not exist, so the run falls back to the current directory, as it does when TAMLET
  // is not set at all.
  EXPECT_EQ(RunTamlet({"job1"}, drive_.Host("WORK"), {"TAMLET=C:\\GONE"}).exitCode, 0);
  EXPECT_TRUE(drive_.Exists("WORK/TAMLET.INI"));
  // Removed so that the next check shows a file made by the run without TAMLET, not the one left
  // by the run before.
  std::remove(drive_.Host("WORK/TAMLET.INI").c_str());
  EXPECT_EQ(RunTamlet({"job1"}, drive_.Host("WORK")).exitCode, 0);
  EXPECT_TRUE(drive_.Exists("WORK/TAMLET.INI"));
}

TEST_F(TamletBinaryTest, NoArgumentsWithoutATerminalSaysSoAndFails) {
  AddJob("WORK");  // C:\WORK\WORK.TML; an empty argument must not become a job name
  // Taken as a job name, an empty argument could resolve to C:\WORK.TML as well as to
  // C:\WORK\WORK.TML. Both job files exist and write the same WORK.OUT, so either mistake would
  // show.
  drive_.Write("WORK.TML", JobFile("WORK"));
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"", " "}}) {
    const auto result = Run(arguments);
    EXPECT_EQ(result.exitCode, 1) << arguments.size();
    EXPECT_NE(result.err.find("needs a terminal"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
  EXPECT_FALSE(drive_.Exists("PROG/TAMLET.INI"));
  EXPECT_FALSE(drive_.Exists("WORK/WORK.OUT"));
}

TEST_F(TamletBinaryTest, OneArgumentHoldingBlanksIsSeveralJobs) {
  ConfigureQuietly(true);
  AddJob("JOB1");
  AddJob("JOB2");
  // The leading, doubled and trailing blanks must not produce empty job names; two jobs and four
  // log lines are expected.
  EXPECT_EQ(Run({" job1  job2 "}).exitCode, 0);
  EXPECT_TRUE(drive_.Exists("WORK/JOB1.OUT"));
  EXPECT_TRUE(drive_.Exists("WORK/JOB2.OUT"));
  EXPECT_EQ(LogMessages().size(), 4u);
}

// The short names the file dialog shows, kept in a job, name the same files
// in every later run, whatever was created beside them since.
TEST_F(TamletBinaryTest, ShortNamesInAJobNameTheSameFilesInLaterRuns) {
  ConfigureQuietly(false);
  drive_.Write("WORK/quarterly report.bbs", "Report for *****\r\n");
  drive_.Write("WORK/data.txt", "Smith\r\n");
  // The output exists beforehand, so that its short name has a file to refer to.
  drive_.Write("WORK/result january.txt", "");
  // The short names are spelled out here, so a change in how they are derived fails this test,
  // just as it would break jobs already saved with them.
  drive_.Write("WORK/JOB1.TML", "BackgroundName=C:\\WORK\\QRSC6W~1.BBS\r\nInputName=C:\\WORK\\DATA.TXT\r\n"
                                "OutputName=C:\\WORK\\R3QDUV~1.TXT\r\n");
  ASSERT_EQ(Run({"job1"}).exitCode, 0);
  EXPECT_EQ(drive_.Read("WORK/result january.txt"), "Report for Smith\r\n");

  // The newcomers share their first six letters with the files in use. A scheme that numbered
  // names by their order in the directory could now give the job's short names to them.
  drive_.Write("WORK/quarterly annual.bbs", "Annual for *****\r\n");
  drive_.Write("WORK/result april.txt", "april");
  // New data makes the second letter differ from the first, which proves that the second run wrote
  // to the same file again.
  drive_.Write("WORK/data.txt", "Jones\r\n");
  ASSERT_EQ(Run({"job1"}).exitCode, 0);
  EXPECT_EQ(drive_.Read("WORK/result january.txt"), "Report for Jones\r\n");
  EXPECT_EQ(drive_.Read("WORK/result april.txt"), "april");
}

TEST_F(TamletBinaryTest, OutputNamesAreMadeTheWayDosMakesThem) {
  struct Case {
    const char* output;
    int code;
    const char* made;
  };
  // Trailing blanks are dropped, LONGOUTPUTNAME.TEXT is cut to eight and three characters, and a
  // name with a character DOS does not allow ends with error 3 and makes no file.
  const Case cases[] = {
      {"C:\\WORK\\OUT.TXT  ", 0, "WORK/OUT.TXT"},
      {"C:\\WORK\\LONGOUTPUTNAME.TEXT", 0, "WORK/LONGOUTP.TEX"},
      {"C:\\WORK\\A|B", 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    drive_.Write("PROG/TAMLET.INI", "[OPTIONS]\r\nUseActivityLog=FALSE\r\n");
    AddJob("JOB1", c.output);
    EXPECT_EQ(Run({"job1"}).exitCode, c.code);
    if (c.made != nullptr) {
      EXPECT_EQ(drive_.Read(c.made), "Dear Smith, you owe   42.\r\n");
    }
  }
  // The complete listing also catches stray files, such as one made under the uncut name or for
  // the refused one.
  EXPECT_EQ(HostNamesIn(drive_.Host("WORK")), (std::vector<std::string>{"JOB1.BBS", "JOB1.TML", "JOB1.TXT",
                                                                       "LONGOUTP.TEX", "OUT.TXT", "README"}));
}

}  // namespace

// A job name that DOS would not take for a job file: a second dot (cut to
// 8.3 it would run another job), a device (which holds no job).
TEST_F(TamletBinaryTest, NamesThatHoldNoJobAreSkipped) {
  ConfigureQuietly(true);
  AddJob("X");
  // Replaces the configuration written above. The default output name gives a job without settings
  // of its own somewhere to write, so running one by mistake would leave a file behind.
  drive_.Write("PROG/TAMLET.INI", "[OPTIONS]\r\nOutputName=C:\\WORK\\DEFAULT.OUT\r\n");
  // In x.y.z the last extension is replaced, which gives X.Y.TML; cutting at the first dot would
  // run the existing job X. The device names are recognised in any case and with a trailing colon.
  const auto result = Run({"x.y.z", "nul", "lpt1:", "Com1"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err,
            "tamlet: skipped C:\\WORK\\X.Y.TML: the job file does not exist\n"
            "tamlet: skipped C:\\WORK\\NUL.TML: the job file is a device\n"
            "tamlet: skipped C:\\WORK\\LPT1.TML: the job file is a device\n"
            "tamlet: skipped C:\\WORK\\COM1.TML: the job file is a device\n");
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{
                               "Command line filename does not exist: C:\\WORK\\X.Y.TML",
                               "Command line filename is a device: C:\\WORK\\NUL.TML",
                               "Command line filename is a device: C:\\WORK\\LPT1.TML",
                               "Command line filename is a device: C:\\WORK\\COM1.TML",
                           }));
  EXPECT_FALSE(drive_.Exists("WORK/X.OUT"));
  EXPECT_FALSE(drive_.Exists("WORK/DEFAULT.OUT"));  // no empty job ran on the defaults
}

// The activity log is never one of a job's files, whatever name reaches it,
// nor is a job's output its own job file: such a job is skipped, and
// nothing is written to that file.
TEST_F(TamletBinaryTest, TheLogIsNeverOneOfTheJobsFiles) {
  AddJob("JOB1");
  // The link's target is relative to its own directory. The log reaches the input file under
  // another name, so comparing the two names would not reveal that they are one file.
  ASSERT_EQ(symlink("JOB1.TXT", drive_.Host("WORK/DATA.LNK").c_str()), 0);
  AddJob("SELF", "c:\\work\\self.tml");
  struct Case {
    const char* log;
    const char* job;
    const char* message;
  };
  // The first three cases reach a job's file by its plain name, through a link, and through a path
  // with ".." in lower case. The last leaves the log at its usual place and makes the output the
  // job file itself.
  const Case cases[] = {
      {"C:\\WORK\\JOB1.BBS", "job1", "The background file C:\\WORK\\JOB1.BBS is the activity log!"},
      {"C:\\WORK\\DATA.LNK", "job1", "The input file C:\\WORK\\JOB1.TXT is the activity log!"},
      {"c:\\work\\..\\work\\job1.tml", "job1", "The job file C:\\WORK\\JOB1.TML is the activity log!"},
      {"C:\\PROG\\TAMLET.LOG", "self", "The output file C:\\WORK\\SELF.TML is the same as the job file!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    drive_.Write("PROG/TAMLET.INI", std::string("[OPTIONS]\r\nLogFileName=") + c.log + "\r\n");
    // The contents are taken before and after each run, because a single log line or an emptied
    // file would be damage even where the exit code is right.
    const std::string before[] = {drive_.Read("WORK/JOB1.BBS"), drive_.Read("WORK/JOB1.TXT"),
                                  drive_.Read("WORK/JOB1.TML"), drive_.Read("WORK/SELF.TML")};
    const auto result = Run({c.job});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, std::string("tamlet: skipped C:\\WORK\\") + (c.job == std::string("self") ? "SELF" : "JOB1") +
                              ".TML: " + c.message + "\n");
    const std::string after[] = {drive_.Read("WORK/JOB1.BBS"), drive_.Read("WORK/JOB1.TXT"),
                                 drive_.Read("WORK/JOB1.TML"), drive_.Read("WORK/SELF.TML")};
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
    EXPECT_FALSE(drive_.Exists("WORK/JOB1.OUT"));
  }
  // In the first three cases the log was one of the job's own files, so their messages went to
  // standard error alone; only the last case had a log to write to.
  EXPECT_EQ(LogMessages(), std::vector<std::string>{"The output file C:\\WORK\\SELF.TML is the same as the job file!"});
}

// A log that is TAMLET.INI would fill the configuration with log lines: the
// run says so at its start and keeps no log; the jobs run.
TEST_F(TamletBinaryTest, ALogThatIsTheConfigurationIsRefusedAtTheStart) {
  AddJob("JOB1");
  const std::string ini = "[OPTIONS]\r\nLogFileName=C:\\PROG\\tamlet.ini\r\n";
  drive_.Write("PROG/TAMLET.INI", ini);
  const auto result = Run({"job1"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err,
            "tamlet: Error!: The activity log C:\\PROG\\TAMLET.INI is the configuration file!  "
            "Tamlet will keep no log.\n");
  EXPECT_EQ(drive_.Read("WORK/JOB1.OUT"), "Dear Smith, you owe   42.\r\n");
  // The arrow separates time and message in a log line, so its absence shows that no log line
  // reached the configuration.
  EXPECT_EQ(drive_.Read("PROG/TAMLET.INI").find(" -> "), std::string::npos);
  // The name was written in lower case above and is found in capitals, so the run did save the
  // configuration again and kept the setting, although it refused to log there.
  EXPECT_NE(drive_.Read("PROG/TAMLET.INI").find("LogFileName=C:\\PROG\\TAMLET.INI"), std::string::npos);
}
