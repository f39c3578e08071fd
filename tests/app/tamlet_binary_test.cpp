// The real tamlet binary in batch mode, run without a terminal.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/log_lines.h"
#include "support/temp_drive.h"
#include "tamlet_process.h"

namespace {

using app_testing::RunTamlet;
using testing_support::TempDrive;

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
  return "TMLVersion=1.00\r\n\r\nTamlet Information File\r\n\r\n"
         "BackgroundName=C:\\WORK\\" + name + ".BBS\r\n"
         "InputName=C:\\WORK\\" + name + ".TXT\r\n"
         "OutputName=" + (output.empty() ? "C:\\WORK\\" + name + ".OUT" : output) + "\r\n";
}

class TamletBinaryTest : public testing_support::DriveTest {
 protected:
  void SetUp() override {
    drive_.Write("PROG/README", "");
    drive_.Write("WORK/README", "");
  }

  void AddJob(const std::string& name, const std::string& output = "") {
    drive_.Write("WORK/" + name + ".TML", JobFile(name, output));
    drive_.Write("WORK/" + name + ".BBS", "Dear *****, you owe ####.\r\n");
    drive_.Write("WORK/" + name + ".TXT", "Smith\r\n42\r\n");
  }

  // Runs in C:\WORK with the program directory C:\PROG.
  app_testing::ProcessResult Run(const std::vector<std::string>& arguments) {
    return RunTamlet(arguments, drive_.Host("WORK"), {"TAMLET=C:\\PROG"});
  }

  std::vector<std::string> LogMessages() const {
    return testing_support::LogMessages(drive_.Read("PROG/TAMLET.LOG"));
  }

  void ConfigureQuietly(bool log) {
    drive_.Write("PROG/TAMLET.INI", std::string("[OPTIONS]\r\nUseActivityLog=") +
                                        (log ? "TRUE" : "FALSE") + "\r\n");
  }
};

TEST_F(TamletBinaryTest, HelpWordsPrintTheTenLinesAndTouchNothing) {
  for (const char* word : {"/h", "/HELP", "/Help", "/?", "?", "-h", "--help"}) {
    const auto result = Run({word, "job1"});
    EXPECT_EQ(result.exitCode, 0) << word;
    EXPECT_EQ(result.out, kHelp) << word;
    EXPECT_EQ(result.err, "") << word;
  }
  EXPECT_FALSE(drive_.Exists("PROG/TAMLET.INI"));
}

TEST_F(TamletBinaryTest, BatchRunsEveryJobAndLogsTheMissingOne) {
  AddJob("JOB1");
  AddJob("JOB2");
  const auto result = Run({"job1", "missing", "C:\\WORK\\JOB2.XYZ"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(drive_.Read("WORK/JOB1.OUT"), "Dear Smith, you owe   42.\r\n");
  EXPECT_EQ(drive_.Read("WORK/JOB2.OUT"), "Dear Smith, you owe   42.\r\n");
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
  const auto result = Run({"report.txt", "longername.txt", "/h"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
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
  EXPECT_EQ(LogMessages().size(), 4u);
}

TEST_F(TamletBinaryTest, MissingTemplateIsOnlyLogged) {
  ConfigureQuietly(true);
  AddJob("JOB1");
  drive_.Write("WORK/JOB1.OUT", "untouched");
  std::remove(drive_.Host("WORK/JOB1.BBS").c_str());
  const auto result = Run({"job1"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(LogMessages(),
            (std::vector<std::string>{"The background file C:\\WORK\\JOB1.BBS does not exist!"}));
  EXPECT_EQ(drive_.Read("WORK/JOB1.OUT"), "untouched");
}

TEST_F(TamletBinaryTest, LogSwitchedOffLeavesNoTrace) {
  ConfigureQuietly(false);
  const auto result = Run({"nothing"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_FALSE(drive_.Exists("PROG/TAMLET.LOG"));
}

TEST_F(TamletBinaryTest, InputOutputFailuresEndWithTheErrorNumber) {
  struct Case {
    const char* output;
    int code;
  };
  drive_.Write("WORK/RO.OUT", "read-only");
  ASSERT_EQ(chmod(drive_.Host("WORK/RO.OUT").c_str(), 0444), 0);
  const Case cases[] = {
      {"C:\\NODIR\\JOB1.OUT", 3},
      {"C:\\WORK\\RO.OUT", 5},
  };
  const std::string ini = "[OPTIONS]\r\nExplodeDelay=7\r\n";
  for (const Case& c : cases) {
    drive_.Write("PROG/TAMLET.INI", ini);
    AddJob("JOB1", c.output);
    AddJob("JOB2");
    const auto result = Run({"job1", "job2"});
    EXPECT_EQ(result.exitCode, c.code) << c.output;
    EXPECT_NE(result.err.find("Runtime error " + std::to_string(c.code)), std::string::npos)
        << result.err;
    EXPECT_FALSE(drive_.Exists("WORK/JOB2.OUT")) << "later jobs must not run";
    EXPECT_EQ(drive_.Read("PROG/TAMLET.INI"), ini) << "configuration must not be rewritten";
  }
  EXPECT_EQ(drive_.Read("WORK/RO.OUT"), "read-only");
}

TEST(TamletBinary, DiskFullEndsWith101) {
  TempDrive drive("D=/dev");
  drive.Write("PROG/TAMLET.INI", "[OPTIONS]\r\n");
  drive.Write("WORK/JOB1.TML", JobFile("JOB1", "D:\\FULL"));
  drive.Write("WORK/JOB1.BBS", std::string(200000, 'x') + "*");
  drive.Write("WORK/JOB1.TXT", "v");
  const auto result = RunTamlet({"job1"}, drive.Host("WORK"), {"TAMLET=C:\\PROG"});
  EXPECT_EQ(result.exitCode, 101) << result.err;
  EXPECT_NE(result.err.find("Runtime error 101"), std::string::npos) << result.err;
}

TEST_F(TamletBinaryTest, ProgramDirectoryFromTamletElseTheCurrentDirectory) {
  AddJob("JOB1");
  EXPECT_EQ(RunTamlet({"job1"}, drive_.Host("WORK"), {"TAMLET=C:\\PROG"}).exitCode, 0);
  EXPECT_TRUE(drive_.Exists("PROG/TAMLET.INI"));
  EXPECT_TRUE(drive_.Exists("PROG/TAMLET.LOG"));
  EXPECT_FALSE(drive_.Exists("WORK/TAMLET.INI"));

  EXPECT_EQ(RunTamlet({"job1"}, drive_.Host("WORK"), {"TAMLET=C:\\GONE"}).exitCode, 0);
  EXPECT_TRUE(drive_.Exists("WORK/TAMLET.INI"));
  std::remove(drive_.Host("WORK/TAMLET.INI").c_str());
  EXPECT_EQ(RunTamlet({"job1"}, drive_.Host("WORK")).exitCode, 0);
  EXPECT_TRUE(drive_.Exists("WORK/TAMLET.INI"));
}

TEST_F(TamletBinaryTest, NoArgumentsWithoutATerminalSaysSoAndFails) {
  AddJob("WORK");  // C:\WORK\WORK.TML; an empty argument must not become a job name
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
  EXPECT_EQ(Run({" job1  job2 "}).exitCode, 0);
  EXPECT_TRUE(drive_.Exists("WORK/JOB1.OUT"));
  EXPECT_TRUE(drive_.Exists("WORK/JOB2.OUT"));
  EXPECT_EQ(LogMessages().size(), 4u);
}

}  // namespace
