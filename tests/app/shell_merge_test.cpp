// Merges from the shell: files named on the command line, options in the GNU
// style, standard input and output, checks, strict data, and what a batch
// run does with a failure. The real binary, without a terminal.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/log_lines.h"
#include "support/temp_drive.h"
#include "tamlet_process.h"

namespace {

using app_testing::RunTamlet;

// Each test gets its own WORK directory with a one-line template and a one-record data file. The
// template has a text field five wide (*****) and a number field four wide (####), so "Smith,42"
// read as delimited data gives "Smith" and "  42".
class ShellMergeTest : public testing_support::DriveTest {
 protected:
  void SetUp() override {
    drive_.Write("WORK/label.txt", "Dear *****, you owe ####.\r\n");
    drive_.Write("WORK/addresses.csv", "Smith,42\r\n");
  }

  // In C:\WORK, which is also the program directory (TAMLET is unset).
  app_testing::ProcessResult Run(const std::vector<std::string>& arguments, const std::string& input = "/dev/null",
                                 const std::vector<std::string>& env = {}) {
    return RunTamlet(arguments, drive_.Host("WORK"), env, input);
  }

  std::vector<std::string> Files(const std::string& relative) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(drive_.Host(relative))) {
      names.push_back(entry.path().filename());
    }
    // directory_iterator gives no fixed order, so the names are sorted for comparison. The order
    // is by byte, which puts capitals first: ADDR.CSV comes before addresses.csv.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::vector<std::string> Log() const { return testing_support::LogMessages(drive_.Read("WORK/TAMLET.LOG")); }

  // A job file in C:\WORK: label.txt and ADDR.CSV into `output`.
  void AddJob(const std::string& name, const std::string& output, const std::string& more = "") {
    // ADDR.CSV is written once, so a second AddJob does not undo data that a test has put there.
    // `more` is appended as it stands and must bring its own line ends.
    if (!drive_.Exists("WORK/ADDR.CSV")) drive_.Write("WORK/ADDR.CSV", "Smith,42\r\n");
    drive_.Write("WORK/" + name + ".TML", "BackgroundName=C:\\WORK\\LABEL.TXT\r\nInputName=C:\\WORK\\ADDR.CSV\r\n"
                                          "UseDelimitedFile=TRUE\r\nOutputName=" + output + "\r\n" + more);
  }
};

const std::vector<std::string> kSources = {"addresses.csv", "label.txt"};

TEST_F(ShellMergeTest, OptionsNameHostFilesAndWriteNoSettingsOrLog) {
  const std::string merged = "Dear Smith, you owe   42.\r\n";
  // The same merge in three spellings: short options with separate values, long options with = or
  // without, and values attached to the short letter. In --set=UseDelimitedFile=TRUE the first =
  // ends the option name and the second belongs to the setting.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"-t", "label.txt", "-d", "addresses.csv", "-o", "out file.txt", "-s", "UseDelimitedFile=TRUE"},
           {"--template", "label.txt", "--data=addresses.csv", "--output=out file.txt", "--set=UseDelimitedFile=TRUE"},
           {"-tlabel.txt", "-daddresses.csv", "-oout file.txt", "-sUseDelimitedFile=TRUE"},
       }) {
    const auto result = Run(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Under exactly that host name; no TAMLET.INI, no TAMLET.LOG.
    EXPECT_EQ(Files("WORK"), (std::vector<std::string>{"addresses.csv", "label.txt", "out file.txt"}));
    EXPECT_EQ(drive_.Read("WORK/out file.txt"), merged);
    std::filesystem::remove(drive_.Host("WORK/out file.txt"));
  }

  // Standard input and output; --log writes the log, and only the log.
  drive_.Write("data.csv", "Jones,7\r\n");
  // The second argument of Run is the file the child gets as standard input; "-d -" reads it and
  // "-o -" sends the merge to result.out.
  auto result = Run({"-t", "label.txt", "-d", "-", "-o", "-", "-s", "UseDelimitedFile=TRUE", "--log"},
                    drive_.Host("data.csv"));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Dear Jones, you owe    7.\r\n");
  EXPECT_EQ(Log(), (std::vector<std::string>{"Tamlet Process Started.", "Tamlet Process Completed."}));
  EXPECT_FALSE(drive_.Exists("WORK/TAMLET.INI"));

  // Host paths that no drive reaches.
  drive_.Write("outside/t.txt", "[##]");
  drive_.Write("outside/d.txt", "5\r\n");
  // DOS_DRIVES maps C: to WORK alone, so ../outside has no DOS path and the three names can work
  // only as host paths.
  result = Run({"-t", "../outside/t.txt", "-d", "../outside/d.txt", "-o", "../outside/New Name.txt"}, "/dev/null",
               {"DOS_DRIVES=C=" + drive_.Host("WORK")});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(drive_.Read("outside/New Name.txt"), "[ 5]");
}

TEST_F(ShellMergeTest, OptionsOverrideWhatEachJobSays) {
  AddJob("JOB1", "C:\\WORK\\JOB1.OUT");
  drive_.Write("other.csv", "Brown,1234567\r\n");
  // The job itself names ADDR.CSV; -d replaces that for this run. 1234567 has seven digits for a
  // field four wide, and NumberOverflow=STARS turns it into four stars instead of a cut number.
  const auto result = Run({"job1", "-d", "../other.csv", "-s", "NumberOverflow=STARS", "-s", "PadCharacter=."});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(drive_.Read("WORK/JOB1.OUT"), "Dear Brown, you owe ****.\r\n");
}

TEST_F(ShellMergeTest, SetValuesAreTakenWhole) {
  // The escape sequence holds blanks, which a split into words would lose; the value is one
  // argument and must arrive byte for byte.
  const auto result = Run({"-t", "label.txt", "-d", "addresses.csv", "-o", "-", "--set", "PreFileCode=\x1B(s 3B x",
                           "-s", "PostFileCode=\x0C", "--set=UseDelimitedFile=TRUE"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The code before the file touches the first letter directly. Before the code after the file
  // stands one more line end than the template has, which the merges without PostFileCode do not
  // show.
  EXPECT_EQ(result.out, "\x1B(s 3B xDear Smith, you owe   42.\r\n\r\n\x0C");
}

TEST_F(ShellMergeTest, BadCommandLinesAreRefusedBeforeAnythingRuns) {
  struct Case {
    std::vector<std::string> arguments;
    std::string firstLine;
  };
  // Each case breaks one rule: a value missing or empty, a value given to a plain flag, an unknown
  // key or option, a setting without =, a value outside the key's list, or standard input claimed
  // twice. A missing value is reported under the form of the option that was used, -t or --output.
  const Case cases[] = {
      {{"-o"}, "tamlet: option '-o' needs a value"},
      {{"-t", "label.txt", "--data"}, "tamlet: option '--data' needs a value"},
      {{"-t", "label.txt", "-d", "addresses.csv", "--output="}, "tamlet: option '--output' needs a value"},
      {{"-t", "", "-d", "addresses.csv", "-o", "-"}, "tamlet: option '-t' needs a value"},
      {{"-s", "", "-t", "label.txt"}, "tamlet: option '-s' needs a value"},
      {{"--log=yes"}, "tamlet: option '--log' takes no value"},
      {{"-s", "NoSuchKey=1", "-t", "label.txt"}, "tamlet: unknown job key 'NoSuchKey' in --set"},
      {{"-s", "JobFileName=X", "-t", "label.txt"}, "tamlet: unknown job key 'JobFileName' in --set"},
      {{"-s", "PadCharacter"}, "tamlet: '--set PadCharacter' is not KEY=VALUE"},
      // A value a key's file line would silently take as its default.
      {{"-s", "UseDelimitedFile=yes", "-t", "label.txt"},
       "tamlet: '--set UseDelimitedFile=yes': UseDelimitedFile takes TRUE or FALSE"},
      {{"-s", "NumberOverflow=STAR", "-t", "label.txt"}, "tamlet: '--set NumberOverflow=STAR': NumberOverflow takes CUT or STARS"},
      {{"-t", "-", "-d", "-", "-o", "x.out"}, "tamlet: the template and the data cannot both be standard input"},
      {{"--dos-name"}, "tamlet: option '--dos-name' needs a name"},
      {{"-q", "job1"}, "tamlet: unknown option '-q'"},
  };
  for (const Case& c : cases) {
    const auto result = Run(c.arguments);
    EXPECT_EQ(result.exitCode, 2) << c.firstLine;
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.firstLine);
    EXPECT_EQ(Files("WORK"), kSources) << c.firstLine;
  }
}

TEST_F(ShellMergeTest, SameFileRulesHoldForNamedFiles) {
  // ./label.txt and label.txt are spelled differently but are one file, so a comparison of the
  // strings would miss it. Opening the output would empty the template, hence the look at its text
  // afterwards.
  const auto result = Run({"-t", "label.txt", "-d", "addresses.csv", "-o", "./label.txt"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("is the same as the background file!"), std::string::npos) << result.err;
  EXPECT_EQ(drive_.Read("WORK/label.txt"), "Dear *****, you owe ####.\r\n");
  EXPECT_EQ(Files("WORK"), kSources);

  // The program's own files in another letter case, though this run makes
  // no TAMLET.INI and the log's first line comes before the output.
  const std::vector<std::string> withLog = {"TAMLET.LOG", "addresses.csv", "label.txt"};
  struct Case {
    std::string output;
    bool log;
    std::string said;
  };
  for (const Case& c : {Case{"tamlet.ini", false, "is the same as the configuration file!"},
                        Case{"tamlet.log", true, "is the same as the activity log!"}}) {
    std::vector<std::string> arguments = {"-t", "label.txt", "-d", "addresses.csv", "-o", c.output};
    if (c.log) arguments.push_back("--log");
    const auto refused = Run(arguments);
    EXPECT_EQ(refused.exitCode, 2) << c.output;
    EXPECT_NE(refused.err.find(c.said), std::string::npos) << refused.err;
    EXPECT_EQ(Files("WORK"), c.log ? withLog : kSources) << c.output;
  }
}

TEST_F(ShellMergeTest, DoubleDashEndsTheOptions) {
  AddJob("-X", "C:\\WORK\\X.OUT");
  // Replaces the job AddJob wrote with one lacking UseDelimitedFile; the call above still supplies
  // ADDR.CSV. A plain line is one value, so "Smith,42" is cut to "Smith" for the first field, and
  // the number field finds no data and stays four blanks.
  drive_.Write("WORK/-X.TML", "BackgroundName=C:\\WORK\\LABEL.TXT\r\nInputName=C:\\WORK\\ADDR.CSV\r\n"
                               "OutputName=C:\\WORK\\X.OUT\r\n");
  const auto result = Run({"--", "-x"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(drive_.Read("WORK/X.OUT"), "Dear Smith, you owe     .\r\n");
}

// A runtime error is logged; with -k it ends its job only, and the run ends
// with the first failure's code.
TEST_F(ShellMergeTest, RuntimeErrorsAreLoggedAndKeepGoingRunsTheRest) {
  AddJob("JOB1", "C:\\NODIR\\JOB1.OUT");
  AddJob("JOB2", "C:\\WORK\\JOB2.OUT");
  drive_.Write("WORK/TAMLET.INI", "[OPTIONS]\r\n");
  const std::string failure = "Runtime error 3: path not found (C:\\NODIR\\JOB1.OUT)";
  const std::string told = "The output file C:\\NODIR\\JOB1.OUT could not be created (path not found)!";
  auto result = Run({"job1", "job2"});
  // Without -k the first runtime error ends the run: its number 3 is the exit code, JOB2 is not
  // started and the log has no completion line.
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_FALSE(drive_.Exists("WORK/JOB2.OUT"));
  EXPECT_EQ(Log(), (std::vector<std::string>{"Tamlet Process Started.", told, failure}));

  std::filesystem::remove(drive_.Host("WORK/TAMLET.LOG"));
  result = Run({"-k", "job1", "job2", "gone"});
  // Two jobs fail here: job1 with code 3 and the missing job with 2. The code is 3 because job1
  // came first, not because it is larger; the reversed order at the end of the test gives 2.
  EXPECT_EQ(result.exitCode, 3) << result.err;
  EXPECT_EQ(drive_.Read("WORK/JOB2.OUT"), "Dear Smith, you owe   42.\r\n");
  EXPECT_EQ(result.err, "tamlet: skipped C:\\WORK\\JOB1.TML: " + failure + "\n" +
                            "tamlet: skipped C:\\WORK\\GONE.TML: the job file does not exist\n");
  // The missing job gets one line and no "Process Started": it is turned away before a merge
  // begins.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Tamlet Process Started.", told, failure, "Tamlet Process Started.",
                                             "Tamlet Process Completed.",
                                             "Command line filename does not exist: C:\\WORK\\GONE.TML"}));
  // The first failure decides.
  EXPECT_EQ(Run({"--keep-going", "gone", "job1"}).exitCode, 2);
}

TEST_F(ShellMergeTest, DosAndHostNamesOfAFile) {
  // The name has fourteen letters before the dot, too long for a DOS name of eight and three, so
  // it needs a short name different from its own.
  drive_.Write("WORK/monthlyletters.tml", "");
  drive_.Write("WORK/TAMLET.INI", "[OPTIONS]\r\n");
  auto result = Run({"--dos-name", "monthlyletters.tml", "label.txt"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  const std::string shortName = result.out.substr(0, result.out.find('\n'));
  EXPECT_EQ(shortName.rfind("C:\\WORK\\", 0), 0u) << shortName;
  EXPECT_EQ(result.out.substr(shortName.size() + 1), "C:\\WORK\\LABEL.TXT\n");
  result = Run({"--host-name", shortName, "c:\\work\\label.txt"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, drive_.Host("WORK/monthlyletters.tml") + "\n" + drive_.Host("WORK/label.txt") + "\n");

  // None, or no drive.
  result = Run({"--dos-name", "missing.txt", "/"}, "/dev/null", {"DOS_DRIVES=C=" + drive_.Host("WORK")});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "tamlet: missing.txt: it names no single file\ntamlet: /: no drive reaches it\n");
  // Four ways to name no file: an absent file, an absent directory, a wildcard and an unmapped
  // drive. *.TXT is refused although label.txt is the single match in WORK.
  result = Run({"--host-name", "C:\\WORK\\NONE.TXT", "C:\\NODIR\\X.TXT", "C:\\WORK\\*.TXT", "Q:\\X.TXT"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "tamlet: C:\\WORK\\NONE.TXT: it names no single file\n"
                        "tamlet: C:\\NODIR\\X.TXT: it names no single file\n"
                        "tamlet: C:\\WORK\\*.TXT: it names no single file\n"
                        "tamlet: Q:\\X.TXT: no drive reaches it\n");

  // A job the host holds under another DOS name says that name.
  result = Run({"monthlyletters.tml"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, "tamlet: skipped C:\\WORK\\MONTHLYL.TML: the job file does not exist "
                        "(monthlyletters.tml is " + shortName + ")\n");
}

// --check runs every check and writes nothing.
TEST_F(ShellMergeTest, CheckWritesNothing) {
  AddJob("GOOD", "C:\\WORK\\GOOD.OUT");
  AddJob("NODIR", "C:\\NODIR\\X.OUT");
  AddJob("SAME", "C:\\WORK\\LABEL.TXT");
  auto result = Run({"--check", "good"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  result = Run({"--check", "good", "nodir", "same", "gone"});
  // An unusable output path is 2 here, the code of a refused job, while the same fault met during
  // a merge is runtime error 3. All four jobs are looked at without -k, and the good one says
  // nothing.
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err,
            "tamlet: skipped C:\\WORK\\NODIR.TML: The output file C:\\NODIR\\X.OUT cannot be created: path not found\n"
            "tamlet: skipped C:\\WORK\\SAME.TML: The output file C:\\WORK\\LABEL.TXT is the same as the background "
            "file!\n"
            "tamlet: skipped C:\\WORK\\GONE.TML: the job file does not exist\n");
  EXPECT_EQ(Files("WORK"), (std::vector<std::string>{"ADDR.CSV", "GOOD.TML", "NODIR.TML", "SAME.TML",
                                                     "addresses.csv", "label.txt"}));
  EXPECT_FALSE(drive_.Exists("NODIR"));
}

// Without -o the defaults' output is the program directory: said as such,
// with or without --check, and nothing is written.
TEST_F(ShellMergeTest, AMergeWithoutAnOutputSaysSo) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"-t", "label.txt", "-d", "addresses.csv", "--check"}, {"-t", "label.txt", "-d", "addresses.csv"}}) {
    const auto result = Run(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "tamlet: skipped: no output file is named (-o FILE names one)\n");
    EXPECT_EQ(Files("WORK"), kSources);
  }
  // --set may name it instead.
  const auto result = Run({"-t", "label.txt", "-d", "addresses.csv", "-s", "OutputName=C:\\WORK\\OUT.TXT"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(drive_.Exists("WORK/OUT.TXT"));
}

// Strict data: each case's report and exit code, the output untouched when
// the job is skipped; without --strict the same files merge as they always did.
TEST_F(ShellMergeTest, StrictDataReportsEveryProblemAndSkipsTheJob) {
  struct Case {
    const char* name;
    std::string templ;
    std::string data;
    std::vector<std::string> settings;  // -s
    // Empty: the strict run must succeed and write what the plain run wrote.
    std::vector<std::string> report;    // after "tamlet: "
    // Empty: the plain run's text is not compared, just its exit code.
    std::string merged;               // without --strict
  };
  std::string wide, fifteen;
  // Letters and comma make twenty characters a value, so twelve values take 240 and the thirteenth
  // has 15 characters left before column 255. A line cut there yields 13 values for 15 fields, as
  // the case below expects; the whole line would be 14 * 20 + 21 = 301 characters.
  for (int i = 1; i <= 15; ++i) {
    wide += std::string(i == 15 ? 21 : 19, static_cast<char>('a' + i)) + (i < 15 ? "," : "");
    fifteen += "[" + std::string(20, '*') + "]";
  }
  std::string manyFields, manyValues;
  for (int i = 0; i < 25; ++i) {
    manyFields += "# ";
    manyValues += "x\r\n";
  }
  const std::vector<std::string> kCsv = {"UseDelimitedFile=TRUE"};
  std::vector<std::string> manyReport;
  // The report stops at twenty entries and counts the rest: 25 - 20 = 5. Value i stands on line i,
  // so line and field numbers are equal.
  for (int i = 1; i <= 20; ++i) {
    manyReport.push_back("data.txt:" + std::to_string(i) + ": field " + std::to_string(i) +
                         " (number, 1 wide): \"x\" is not a number");
  }
  manyReport.push_back("data.txt: 5 more problems");
  const Case cases[] = {
      {"a field too few", "[*][*][*]\r\n[*][*][*]\r\n", "a,b\r\nc,d,e\r\n", kCsv,
       {"data.txt:3: the data ends after 5 values; the template has 6 fields"}, "[a][b][c]\r\n[d][e][ ]\r\n"},
      {"more values than fields", "[*][*]", "a,b,c\r\n", kCsv, {"data.txt:1: data left after the template's last field"},
       "[a][b]"},
      {"lines left over", "[*]", "a\r\n\r\nb\r\n", {}, {"data.txt:3: data left after the template's last field"},
       "[a]"},
      {"empty lines left over lose nothing", "[*]", "a\r\n\r\n\r\n", {}, {}, "[a]"},
      {"unterminated quote", "[*****][*]", "\"unterminated,x\r\n", kCsv,
       {"data.txt:1: the quote at column 1 is never closed: the rest of the line would be lost",
        "data.txt:2: the data ends after 1 value; the template has 2 fields"},
       "[     ][ ]"},
      {"a line longer than 255", fifteen, wide + "\r\n", kCsv,
       {"data.txt:1: the line is longer than 255 characters: the rest would be lost",
        "data.txt:2: the data ends after 13 values; the template has 15 fields"},
       ""},
      {"numbers wider than their fields", "[##########|#####|#######|###]", "1234567.891\r\n-1234.56\r\n1,234,567\r\n+15",
       {},
       {"data.txt:1: field 1 (number, 10 wide): \"1234567.891\" is longer than the field",
        "data.txt:2: field 2 (number, 5 wide): \"-1234.56\" is longer than the field",
        "data.txt:3: field 3 (number, 7 wide): \"1,234,567\" is longer than the field"},
       "[234567.891|34.56|234,567|+15]"},
      {"blanks on a number's left are padding", "[##|##]", " 12\r\n12 \r\n", {},
       {"data.txt:2: field 2 (number, 2 wide): \"12 \" is longer than the field"}, "[12|2 ]"},
      {"text in a number field", "[####|####|****]", "12a\r\n\r\nabc\r\n", {},
       {"data.txt:1: field 1 (number, 4 wide): \"12a\" is not a number"}, "[ 12a|    |abc ]"},
      {"codes take no room in a number", "[####]", "@B@1234\r\n", {}, {}, "[@B@1234]"},
      {"more than twenty problems", manyFields, manyValues, {}, manyReport, ""},
      {"data that fits", "[*****|###]\r\n", "Smith,42\r\n", kCsv, {}, "[Smith| 42]\r\n"},
      {"passes: a record a field short or long", "[*][*][*]\r\n", "a,b,c\r\nd,e\r\n\r\nf,g,h,i\r\n",
       {"UseDelimitedFile=TRUE", "RepeatTemplate=TRUE"},
       {"data.txt:2: the record has 2 fields; a pass takes 3", "data.txt:4: the record has 4 fields; a pass takes 3"},
       "[a][b][c]\r\n[d][e][ ]\r\n[f][g][h]\r\n"},
      {"passes of plain lines, the last one short", "[*][#]\r\n", "a\r\n1\r\nb\r\n",
       {"RepeatTemplate=TRUE"}, {"data.txt:4: the data ends after 1 value of a pass; a pass takes 2 fields"},
       "[a][1]\r\n[b][ ]\r\n"},
      {"a header is no data", "[###]", "Amount\r\n12\r\n", {"SkipHeader=TRUE"}, {}, "[ 12]"},
      {"UTF-8: a byte that is none", "[**][###]", "\xC3\xA9t\xC3\xA9\r\nx12\r\n\xFF\r\n",
       {"DataEncoding=UTF8", "RepeatTemplate=TRUE"},
       {"data.txt:2: field 2 (number, 3 wide): \"x12\" is not a number", "data.txt:3: the byte 0xFF is not UTF-8",
        "data.txt:4: the data ends after 1 value of a pass; a pass takes 2 fields"},
       ""},
      {"spreadsheet CSV: lines inside quotes, a quote never closed", "[*****|###]\r\n",
       "\"a\r\nb\",1\r\nc,\"2\r\n", {"UseDelimitedFile=TRUE", "QuoteStyle=STANDARD", "RepeatTemplate=TRUE"},
       {"data.txt:3: field 2 (number, 3 wide): \"2??\" is not a number",
        "data.txt:3: a quote is never closed: it takes the rest of the data"},
       ""},
  };
  for (const Case& c : cases) {
    drive_.Write("WORK/t.txt", c.templ);
    drive_.Write("WORK/data.txt", c.data);
    drive_.Write("WORK/out.txt", "old");
    std::vector<std::string> arguments = {"-t", "t.txt", "-d", "data.txt", "-o", "out.txt"};
    for (const std::string& setting : c.settings) arguments.insert(arguments.end(), {"-s", setting});
    auto result = Run(arguments);
    EXPECT_EQ(result.exitCode, 0) << c.name << ": " << result.err;
    if (!c.merged.empty()) {
      EXPECT_EQ(drive_.Read("WORK/out.txt"), c.merged) << c.name;
    }
    // Kept even where `merged` is empty: a strict run with no report must produce the same bytes.
    const std::string merged = drive_.Read("WORK/out.txt");

    // The plain run has just overwritten the file; the old text goes back so that a skipped strict
    // job can be told from one that wrote.
    drive_.Write("WORK/out.txt", "old");
    arguments.push_back("--strict");
    result = Run(arguments);
    std::string expected;
    for (const std::string& line : c.report) expected += "tamlet: " + line + "\n";
    if (c.report.empty()) {
      EXPECT_EQ(result.exitCode, 0) << c.name;
      EXPECT_EQ(result.err, "") << c.name;
      EXPECT_EQ(drive_.Read("WORK/out.txt"), merged) << c.name;
    } else {
      EXPECT_EQ(result.exitCode, 2) << c.name;
      // Compared as a beginning, because the line that says the job was skipped follows the
      // report.
      EXPECT_EQ(result.err.substr(0, expected.size()), expected) << c.name;
      EXPECT_EQ(drive_.Read("WORK/out.txt"), "old") << c.name;
    }
  }
}

// A strict job's report names its data as the job names it, or "-" for
// standard input (kept aside for the second read); the log says why it was
// skipped, and the other jobs run.
TEST_F(ShellMergeTest, StrictJobsAreSkippedAloneAndLogged) {
  AddJob("BAD", "C:\\WORK\\BAD.OUT", "StrictData=TRUE\r\n");
  AddJob("GOOD", "C:\\WORK\\GOOD.OUT", "StrictData=TRUE\r\n");
  drive_.Write("WORK/TAMLET.INI", "[OPTIONS]\r\n");
  // Overwrites AddJob's data: three values for the template's two fields make BAD fail.
  drive_.Write("WORK/ADDR.CSV", "Smith,42,extra\r\n");
  // GOOD is written again with CON for its input, which here is stdin.csv, so one run covers a
  // named file and standard input.
  drive_.Write("WORK/GOOD.TML", "BackgroundName=C:\\WORK\\LABEL.TXT\r\nInputName=CON\r\nUseDelimitedFile=TRUE\r\n"
                                "OutputName=C:\\WORK\\GOOD.OUT\r\nStrictData=TRUE\r\n");
  drive_.Write("stdin.csv", "Jones,7\r\n");
  auto result = Run({"bad", "good"}, drive_.Host("stdin.csv"));
  // 2 comes from BAD alone; GOOD is merged after it without -k, since a skipped job does not end
  // the run as a runtime error does.
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, "tamlet: C:\\WORK\\ADDR.CSV:1: data left after the template's last field\n"
                        "tamlet: skipped C:\\WORK\\BAD.TML: The input file C:\\WORK\\ADDR.CSV does not fit "
                        "the template: 1 problem\n");
  EXPECT_FALSE(drive_.Exists("WORK/BAD.OUT"));
  EXPECT_EQ(drive_.Read("WORK/GOOD.OUT"), "Dear Jones, you owe    7.\r\n");
  // BAD has no start line: its data is judged before the process starts, so the log holds just the
  // reason.
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "The input file C:\\WORK\\ADDR.CSV does not fit the template: 1 problem",
                       "Tamlet Process Started.", "Tamlet Process Completed."}));

  drive_.Write("stdin.csv", "Jones,7,8\r\n");
  result = Run({"-t", "label.txt", "-d", "-", "-o", "-", "-s", "UseDelimitedFile=TRUE", "--strict"},
               drive_.Host("stdin.csv"));
  EXPECT_EQ(result.exitCode, 2);
  // The check comes before the merge, so not even a first part reaches standard output.
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "tamlet: -:1: data left after the template's last field");

  // No temporary for it: the directory is named, not the input.
  const std::string none = drive_.Host("none");
  // The directory "none" does not exist, so the copy of standard input cannot be made. That is a
  // runtime error with code 3; misfitting data would give 2.
  result = Run({"-t", "label.txt", "-d", "-", "-o", "-", "--strict"}, drive_.Host("stdin.csv"), {"TMPDIR=" + none});
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "tamlet: Runtime error 3: path not found (" + none + ")\n");

  // A template from standard input is read twice too: its fields, then the merge.
  drive_.Write("stdin.txt", "[*****|###]");
  result = Run({"-t", "-", "-d", "addresses.csv", "-o", "-", "-s", "UseDelimitedFile=TRUE", "--strict"},
               drive_.Host("stdin.txt"));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "[Smith| 42]");
}

// The strict check reads the data once more, as fast as the merge reads it
// and in constant memory: ten million records.
struct Measured {
  // Stays -1 when the process was ended by a signal, which no expected code equals.
  int exitCode = -1;
  double seconds = 0;
  long maxKilobytes = 0;
};

// Runs the program directly with fork and execv, because wait4 hands back the resource use of
// exactly this child, which the memory limit needs. The time runs from before the fork to after
// the wait, so start-up counts in both measurements.
Measured RunMeasured(const std::vector<std::string>& arguments, const std::string& cwd) {
  const std::string binary = std::string(TAMLET_BINARY_DIR) + "/tamlet";
  std::vector<char*> argv{const_cast<char*>(binary.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // The child leaves with _exit, so that it neither runs the test program's exit handlers nor
    // flushes its copied buffers. 127 cannot be mistaken for the codes 0 and 2 the test expects.
    if (chdir(cwd.c_str()) != 0) _exit(127);
    if (std::freopen("/dev/null", "r", stdin) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr) _exit(127);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  Measured measured;
  measured.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  measured.maxKilobytes = usage.ru_maxrss;
  if (WIFEXITED(status)) measured.exitCode = WEXITSTATUS(status);
  return measured;
}

TEST_F(ShellMergeTest, StrictCheckOfTenMillionRecordsStreams) {
  {
    std::FILE* out = std::fopen(drive_.Host("WORK/BIG.CSV").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::string block;
    // Each record is 10 bytes, so a block is 100,000 bytes and a thousand blocks make 100 MB, ten
    // million records.
    for (int i = 0; i < 10000; ++i) block += "Smith,42\r\n";
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(std::fwrite(block.data(), 1, block.size(), out), block.size());
    // With the bad record at the very end, the check has to read the whole file before it can
    // answer 2.
    std::fputs("Jones,x7\r\n", out);  // the last record's number is no number
    ASSERT_EQ(std::fclose(out), 0);
  }
  drive_.Write("WORK/TAMLET.INI", "[OPTIONS]\r\nUseActivityLog=FALSE\r\n");
  // NUL takes the output, so the disk does not weigh on the merge's time with writing, and
  // RepeatTemplate makes each record a pass over the template. The job does not ask for
  // StrictData.
  drive_.Write("WORK/BIG.TML", "BackgroundName=C:\\WORK\\LABEL.TXT\r\nInputName=C:\\WORK\\BIG.CSV\r\n"
                               "OutputName=NUL\r\nUseDelimitedFile=TRUE\r\nRepeatTemplate=TRUE\r\n");
  const Measured merge = RunMeasured({"big"}, drive_.Host("WORK"));
  const Measured check = RunMeasured({"--check", "big"}, drive_.Host("WORK"));
  EXPECT_EQ(merge.exitCode, 0);
  // --check judges the data even though the job is not strict; the merge above takes the same x7
  // without complaint.
  EXPECT_EQ(check.exitCode, 2);
  // A check costs no more than the merge's reading; the data's 100 MB never
  // come into memory.
  EXPECT_LT(check.seconds, 2 * merge.seconds + 1) << check.seconds << " s against " << merge.seconds << " s";
  EXPECT_LT(check.maxKilobytes, merge.maxKilobytes + 4096) << check.maxKilobytes << " KB";
  // 64 MB is less than the file's 100 MB, so a check that held the data in memory would fail here
  // whatever the merge used.
  EXPECT_LT(check.maxKilobytes, 64 * 1024);
}

}  // namespace
