/*
 * Checks job files: how LoadJob lays the keys of a file over the current JobSettings, what SaveJob
 * writes, and what both do when the file is missing, locked, a device or fails midway. Loading
 * changes just the fields the file names, so most tests call NewJob first to get a known starting
 * point, then set JobFileName, then load. Failures to find or create a file are reported and the
 * program goes on, while a disk read error ends it. The tests that limit file size or expect an
 * exit do so in a child process.
 */
#include "merge/job_file.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "dos/attributes.h"
#include "dos/devices.h"
#include "merge_fixture.h"

namespace merge {
namespace {

using namespace std::string_literals;

class JobFileTest : public MergeTest {
 protected:
  // Loads a job file holding `text` into the defaults of a new job.
  JobSettingsRecord Load(const std::string& text) {
    drive_.Write("JOB.TML", text);
    NewJob();
    // Has to come after NewJob, which sets the name to C:\UNTITLED.TML.
    JobSettings.JobFileName = "C:\\JOB.TML";
    LoadJob();
    return JobSettings;
  }
  // Returns the job that Load starts from, with the same file name, so that whole records can be
  // compared. It hides the fixture's Defaults(), which returns a configuration, and it resets
  // JobSettings on the way.
  JobSettingsRecord Defaults() {
    NewJob();
    JobSettings.JobFileName = "C:\\JOB.TML";
    return JobSettings;
  }
};

// The bytes of an untouched new job, sixteen lines with the heading and the two empty ones. Unlike
// in the settings file, the description and the three names come before the alphabetical rest.
// Keys that are written just when set have no line here.
const char kNewJobFile[] =
    "TMLVersion=1.00\r\n"
    "\r\n"
    "Tamlet Information File\r\n"
    "\r\n"
    "Description1=\r\n"
    "BackgroundName=C:\\\r\n"
    "InputName=C:\\\r\n"
    "OutputName=C:\\\r\n"
    "AlphaSubstitute=*\r\n"
    "FieldDelimiter=,\r\n"
    "NumSubstitute=#\r\n"
    "PadCharacter= \r\n"
    "PostFileCode=\r\n"
    "PreFileCode=\r\n"
    "TextDelimiter=\"\r\n"
    "UseDelimitedFile=FALSE\r\n";

TEST_F(JobFileTest, NewJobTakesTheConfiguredDefaults) {
  // Both values differ from the built-in defaults, which shows that a new job copies the current
  // Configuration. The description has no configured default and is emptied.
  Configuration.PadCharacter = '_';
  Configuration.PreFileCode = "pre";
  JobSettings.Description1 = "old";
  NewJob();
  EXPECT_EQ(JobSettings.PadCharacter, '_');
  EXPECT_EQ(JobSettings.PreFileCode, "pre");
  EXPECT_EQ(JobSettings.Description1, "");
  EXPECT_EQ(JobSettings.JobFileName, "C:\\UNTITLED.TML");
  EXPECT_EQ(JobSettings.BackgroundName, "C:\\");
}

TEST_F(JobFileTest, SavedNewJobHasTheSixteenLines) {
  JobSettings.JobFileName = "C:\\NEW.TML";
  SaveJob();
  EXPECT_EQ(drive_.Read("NEW.TML"), kNewJobFile);
}

TEST_F(JobFileTest, KeyRules) {
  struct Case {
    const char* name;
    std::string text;
    std::function<void(JobSettingsRecord&)> change;  // applied to the defaults
  };
  // Each row starts from a new job, so an empty change means that the text must have no effect.
  // Key names are compared with their case and may be indented by blanks, tabs or NUL bytes, while
  // values are taken untrimmed. File names are upper-cased byte by byte, accented letters
  // included: 84 becomes 8E, and 82 becomes a plain E. A byte-order mark is skipped at the start
  // of the file; a second one makes its line an unknown key.
  const Case cases[] = {
      {"only one key", "InputName=c:\\data\\list.txt",
       [](JobSettingsRecord& j) { j.InputName = "C:\\DATA\\LIST.TXT"; }},
      {"empty character ignored", "PadCharacter=\r\n", [](JobSettingsRecord&) {}},
      {"first character", "PadCharacter=xyz\r\n", [](JobSettingsRecord& j) { j.PadCharacter = 'x'; }},
      {"boolean any case", "UseDelimitedFile=true", [](JobSettingsRecord& j) { j.UseDelimitedFile = true; }},
      {"boolean untrimmed", "UseDelimitedFile= TRUE", [](JobSettingsRecord&) {}},
      {"indented key", " \t InputName=a\r\n", [](JobSettingsRecord& j) { j.InputName = "A"; }},
      {"key case matters", "inputname=a\r\nINPUTNAME=b\r\n", [](JobSettingsRecord&) {}},
      {"last occurrence wins", "OutputName=a\r\nOutputName=b\r\n",
       [](JobSettingsRecord& j) { j.OutputName = "B"; }},
      {"value not trimmed", "Description1=  two  \r\n",
       [](JobSettingsRecord& j) { j.Description1 = "  two  "; }},
      {"empty name ignored", "BackgroundName=\r\nDescription1=\r\n", [](JobSettingsRecord&) {}},
      {"accented upper case", "InputName=\x84t\x82.txt",
       [](JobSettingsRecord& j) { j.InputName = "\x8ET\x45.TXT"; }},
      {"CR alone ends a line", "InputName=a\rOutputName=b",
       [](JobSettingsRecord& j) { j.InputName = "A"; j.OutputName = "B"; }},
      {"LF alone ends a line", "InputName=a\nOutputName=b\n",
       [](JobSettingsRecord& j) { j.InputName = "A"; j.OutputName = "B"; }},
      {"CR LF, LF and CR mixed", "InputName=a\r\nOutputName=b\nPadCharacter=_\rNumSubstitute=%",
       [](JobSettingsRecord& j) {
         // All three kinds of line end occur in one file, and the last line has none, yet each of
         // the four keys is read.
         j.InputName = "A";
         j.OutputName = "B";
         j.PadCharacter = '_';
         j.NumSubstitute = '%';
       }},
      {"Ctrl-Z ends the file", "InputName=a\r\n\x1AOutputName=b",
       [](JobSettingsRecord& j) { j.InputName = "A"; }},
      {"NUL bytes", "\0\0InputName=a\0b\r\n"s,
       [](JobSettingsRecord& j) { j.InputName = std::string("A\0B", 3); }},
      {"long line cut, next line read",
       "Description1=" + std::string(100000, 'd') + "\r\nNumSubstitute=%\r\n",
       [](JobSettingsRecord& j) { j.Description1 = std::string(8192 - 13, 'd'); j.NumSubstitute = '%'; }},
      {"binary junk", "\xFF\xFE\x01\x02junk\r\n\x80=\x00\r\nTextDelimiter='"s,
       [](JobSettingsRecord& j) { j.TextDelimiter = '\''; }},
      {"JobFileName is not a key", "JobFileName=C:\\OTHER.TML", [](JobSettingsRecord&) {}},
      {"byte-order mark before the first key", "\xEF\xBB\xBFInputName=a\r\n\xEF\xBB\xBFOutputName=b\r\n",
       [](JobSettingsRecord& j) { j.InputName = "A"; }},
      {"keys of this platform, any case",
       "RepeatTemplate=true\r\nPassSeparator=\x0C\r\nSkipHeader=TRUE\r\nDataEncoding=utf8\r\nQuoteStyle=Standard",
       [](JobSettingsRecord& j) {
         // The values true, utf8 and Standard are accepted in any case, though the key names are
         // not. PassSeparator takes its form feed as it stands.
         j.RepeatTemplate = j.SkipHeader = true;
         j.PassSeparator = "\x0C";
         j.Encoding = DataEncoding::kUtf8;
         j.Quotes = QuoteStyle::kStandard;
       }},
      {"strict data and stars", "StrictData=True\r\nNumberOverflow=stars\r\n",
       [](JobSettingsRecord& j) {
         j.StrictData = true;
         j.Overflow = NumberOverflow::kStars;
       }},
      {"an unknown choice is the built-in one",
       "DataEncoding=UTF8\r\nDataEncoding=UTF-8\r\nQuoteStyle=STANDARD\r\nQuoteStyle= STANDARD",
       [](JobSettingsRecord&) {}},
      {"empty file", "", [](JobSettingsRecord&) {}},
  };
  for (const Case& c : cases) {
    JobSettingsRecord expected = Defaults();
    c.change(expected);
    EXPECT_TRUE(Load(c.text) == expected) << c.name;
  }
}

TEST_F(JobFileTest, EmptyCodeClearsAndOtherEmptyValuesKeep) {
  // Loaded without NewJob in between, so the values set below show what an empty value does to
  // existing ones. An empty code is a valid setting and replaces the old code; an empty
  // description or character counts as not given.
  drive_.Write("JOB.TML", "PreFileCode=\r\nPostFileCode=\r\nDescription1=\r\nPadCharacter=\r\n");
  JobSettings.JobFileName = "C:\\JOB.TML";
  JobSettings.PreFileCode = "pre";
  JobSettings.PostFileCode = "post";
  JobSettings.Description1 = "desc";
  JobSettings.PadCharacter = '.';
  LoadJob();
  EXPECT_EQ(JobSettings.PreFileCode, "");
  EXPECT_EQ(JobSettings.PostFileCode, "");
  EXPECT_EQ(JobSettings.Description1, "desc");
  EXPECT_EQ(JobSettings.PadCharacter, '.');
}

TEST_F(JobFileTest, MissingJobFileIsReportedAndChangesNothing) {
  JobSettings.JobFileName = "C:\\NONE.TML";
  JobSettings.Description1 = "kept";
  const JobSettingsRecord before = JobSettings;
  // Take() empties the recorder, so the second check below sees the message about the directory
  // and not this first one.
  testing_support::ReportRecorder& boxes = Reported();
  LoadJob();
  const std::string err = boxes.Take();
  EXPECT_NE(err.find("Error!: The file C:\\NONE.TML could not be found!"), std::string::npos) << err;
  EXPECT_TRUE(JobSettings == before);
  drive_.Write("DIR.TML/X", "");  // a directory is not a job file
  JobSettings.JobFileName = "C:\\DIR.TML";
  LoadJob();
  EXPECT_NE(boxes.Take().find("could not be found!"), std::string::npos);
}

TEST_F(JobFileTest, SaveAndLoadReproduceTheJob) {
  JobSettingsRecord& j = JobSettings;
  // These values would be lost if lines were trimmed or control characters filtered: a control
  // byte here, a blank as NumSubstitute, a tab in the description.
  j.AlphaSubstitute = '\x01';
  j.BackgroundName = "c:\\work\\t\x84.bbs";
  j.Description1 = "A job\twith \x1B control and \xB0 bytes";
  j.FieldDelimiter = ';';
  j.InputName = "c:\\in.txt";
  j.NumSubstitute = ' ';
  j.OutputName = "c:\\out.txt";
  j.PadCharacter = '\xDB';
  j.PostFileCode = "\x1B" "E";
  j.PreFileCode = "\x0C\x1B&l0O";
  j.TextDelimiter = '\'';
  j.UseDelimitedFile = true;
  j.JobFileName = "C:\\ROUND.TML";
  // Copied before NewJob, because j refers to JobSettings itself and is reset with it. The three
  // names are then changed to upper case, the form in which they come back after saving and
  // loading.
  JobSettingsRecord expected = j;
  expected.BackgroundName = "C:\\WORK\\T\x8E.BBS";
  expected.InputName = "C:\\IN.TXT";
  expected.OutputName = "C:\\OUT.TXT";
  SaveJob();
  NewJob();
  JobSettings.JobFileName = "C:\\ROUND.TML";
  LoadJob();
  EXPECT_TRUE(JobSettings == expected);
}

TEST_F(JobFileTest, KeysOfThisPlatformFollowTheOthersOnlyWhenSet) {
  JobSettings.JobFileName = "C:\\NEW.TML";
  JobSettings.SkipHeader = true;
  JobSettings.Quotes = QuoteStyle::kStandard;
  ASSERT_TRUE(SaveJob());
  // The two keys are added after the sixteen lines, and options left at their defaults get no
  // line, so a job that uses none of them keeps the plain file.
  EXPECT_EQ(drive_.Read("NEW.TML"), std::string(kNewJobFile) + "SkipHeader=TRUE\r\nQuoteStyle=STANDARD\r\n");
  JobSettings.RepeatTemplate = true;
  JobSettings.PassSeparator = "\x0C\r\n-";  // a code is kept as it stands, up to its line end
  JobSettings.Encoding = DataEncoding::kUtf8;
  JobSettings.StrictData = true;
  JobSettings.Overflow = NumberOverflow::kStars;
  const JobSettingsRecord saved = JobSettings;
  ASSERT_TRUE(SaveJob());
  // The order is fixed and does not follow the order of setting. The separator's own CR LF stands
  // in the file as it is, which puts its hyphen on a line by itself.
  EXPECT_EQ(drive_.Read("NEW.TML"), std::string(kNewJobFile) +
                                        "RepeatTemplate=TRUE\r\nPassSeparator=\x0C\r\n-\r\nSkipHeader=TRUE\r\n"
                                        "DataEncoding=UTF8\r\nQuoteStyle=STANDARD\r\nStrictData=TRUE\r\n"
                                        "NumberOverflow=STARS\r\n");
  NewJob();
  JobSettings.JobFileName = "C:\\NEW.TML";
  LoadJob();
  // On reading, the CR inside the separator ends the value after the form feed, and the lone
  // hyphen is a line without a key. The field is then put back by hand, so that the comparison of
  // the whole record can check the others.
  EXPECT_EQ(JobSettings.PassSeparator, "\x0C");
  JobSettings.PassSeparator = saved.PassSeparator;
  EXPECT_TRUE(JobSettings == saved);
}

// The longest description the dialog takes and a name in a deep directory
// make lines longer than 255 characters; they are read back whole.
TEST_F(JobFileTest, LongDescriptionAndNamesAreReadBackWhole) {
  // Ends at 303 characters, so the InputName line has 321: 10 for the key, 303, and 8 for
  // DATA.TXT. The Description1 line has 267, which is 13 and 254.
  std::string deep = "C:\\";
  while (deep.size() < 300) deep += "DIRECTORY\\";
  JobSettings.Description1 = std::string(254, 'x');
  JobSettings.InputName = deep + "DATA.TXT";
  JobSettings.OutputName = deep + "OUT.TXT";
  JobSettings.JobFileName = "C:\\LONG.TML";
  const JobSettingsRecord saved = JobSettings;
  ASSERT_TRUE(SaveJob());
  EXPECT_NE(drive_.Read("LONG.TML").find("Description1=" + std::string(254, 'x') + "\r\n"),
            std::string::npos);
  NewJob();
  JobSettings.JobFileName = "C:\\LONG.TML";
  LoadJob();
  EXPECT_TRUE(JobSettings == saved) << JobSettings.Description1.size() << " " << JobSettings.OutputName;
}

TEST_F(JobFileTest, CodeWithCarriageReturnOrCtrlZDoesNotSurvive) {
  JobSettings.JobFileName = "C:\\CODES.TML";
  // The three settings stand in the file in the order PostFileCode, PreFileCode, TextDelimiter,
  // and the results depend on it. The CR ends the first code after "ab", and "cd" becomes a line
  // without a key. The Ctrl-Z in the second code then ends the whole file, so the delimiter saved
  // behind it is not seen and the default quote stays.
  JobSettings.PostFileCode = "ab\rcd";
  JobSettings.PreFileCode = "x\x1Ay";
  JobSettings.TextDelimiter = '\'';
  SaveJob();
  NewJob();
  JobSettings.JobFileName = "C:\\CODES.TML";
  LoadJob();
  EXPECT_EQ(JobSettings.PostFileCode, "ab");
  EXPECT_EQ(JobSettings.PreFileCode, "x");
  EXPECT_EQ(JobSettings.TextDelimiter, '"');  // after the Ctrl-Z nothing is read
}

TEST_F(JobFileTest, SaveReplacesAReadOnlyJobFile) {
  drive_.Write("RO.TML", "old");
  ASSERT_EQ(dos::SetAttributes("C:\\RO.TML", dos::kAttrReadOnly), 0);
  JobSettings.JobFileName = "C:\\RO.TML";
  testing_support::ReportRecorder& boxes = Reported();
  SaveJob();
  // No message may appear: replacing a read-only job file counts as an ordinary save.
  EXPECT_EQ(boxes.Take(), "");
  EXPECT_EQ(drive_.Read("RO.TML"), kNewJobFile);
}

TEST_F(JobFileTest, SaveThatCannotCreateTheFileSaysSoAndWritesNothing) {
  JobSettings.JobFileName = "C:\\NODIR\\X.TML";
  testing_support::ReportRecorder& boxes = Reported();
  SaveJob();
  EXPECT_NE(boxes.Take().find("Error!: The file C:\\NODIR\\X.TML could not be opened."),
            std::string::npos);
  EXPECT_FALSE(drive_.Exists("NODIR"));

  // Writing KEEP below ADIR.TML makes that name a directory. A save that cleared the target before
  // putting the new file there would destroy it.
  drive_.Write("ADIR.TML/KEEP", "keep");  // a directory of that name survives
  JobSettings.JobFileName = "C:\\ADIR.TML";
  SaveJob();
  EXPECT_NE(boxes.Take().find("could not be opened."), std::string::npos);
  EXPECT_EQ(drive_.Read("ADIR.TML/KEEP"), "keep");
}

// Saving onto a FIFO that nobody reads is a failure told at once: no look at
// the old contents may wait for a writer that never comes.
TEST_F(JobFileTest, SaveOntoAFifoNobodyReadsSaysSoAndDoesNotWait) {
  ASSERT_EQ(mkfifo(drive_.Host("PIPE.TML").c_str(), 0644), 0);
  JobSettings.JobFileName = "C:\\PIPE.TML";
  testing_support::ReportRecorder& boxes = Reported();
  // If SaveJob blocked, SIGALRM would end the process after ten seconds, since its default action
  // is to terminate. The alarm(0) after the call cancels it before it can hit a later test.
  alarm(10);  // a wait ends the test program
  SaveJob();
  alarm(0);
  EXPECT_NE(boxes.Take().find("Error!: The file C:\\PIPE.TML could not be opened."),
            std::string::npos);
  // The save must not have put a regular file in place of the pipe either.
  EXPECT_TRUE(std::filesystem::is_fifo(drive_.Host("PIPE.TML")));
}

TEST_F(JobFileTest, AJobFileNamedConIsRefusedWhileTheMenusHoldTheScreen) {
  // While the console is held, CON is refused in both directions. The directory and the extension
  // do not matter, as C:\CON.TML still means the device and not a file on the drive.
  dos::SetConsoleHeld(true);
  JobSettings.JobFileName = "C:\\CON.TML";
  JobSettings.Description1 = "kept";
  const JobSettingsRecord before = JobSettings;
  testing_support::ReportRecorder& boxes = Reported();
  LoadJob();
  EXPECT_NE(boxes.Take().find(
                "Error!: The file C:\\CON.TML is the console, which only batch mode can use!"),
            std::string::npos);
  EXPECT_TRUE(JobSettings == before);
  SaveJob();
  EXPECT_NE(boxes.Take().find("Error!: The file C:\\CON.TML could not be opened."),
            std::string::npos);
  // The state belongs to the dos layer and not to the fixture, so it is released here for the
  // tests that follow.
  dos::SetConsoleHeld(false);
  EXPECT_FALSE(drive_.Exists("CON.TML"));
}

// Writes beyond 100 bytes fail, as on a full disk.
void SaveWithFilesLimitedTo100Bytes(const JobSettingsRecord& job) {
  // By default SIGXFSZ kills a process that writes beyond its file size limit. Ignored, it lets
  // the write fail with an error, which is the case SaveJob has to handle.
  signal(SIGXFSZ, SIG_IGN);
  // The limit covers the whole process, and the hard limit is lowered too, so an ordinary process
  // could not raise it again. Call this function just inside a death test.
  const rlimit limit{100, 100};
  setrlimit(RLIMIT_FSIZE, &limit);
  testing_support::ReportRecorder reporter;
  (void)SaveJob(job, reporter);
  // EXPECT_EXIT needs the statement to end the process, so this covers the case in which SaveJob
  // returns. _Exit runs no destructors or exit handlers, so the child does not clean up what the
  // parent still uses.
  std::_Exit(0);
}

TEST_F(JobFileTest, FailedWriteKeepsTheOldJobFileWhole) {
  const std::string old = "TMLVersion=1.00\r\nInputName=C:\\OLD.TXT\r\n";
  drive_.Write("JOB.TML", old);
  JobSettings.JobFileName = "C:\\JOB.TML";
  JobSettings.Description1 = std::string(255, 'd');
  // The child may end through the runtime error or go on after a message.
  EXPECT_EXIT(SaveWithFilesLimitedTo100Bytes(JobSettings), [](int) { return true; }, "");
  EXPECT_EQ(drive_.Read("JOB.TML"), old);
  // JOB.TML must be the one entry on the drive. A second one would be a partly written new file
  // that the failed save did not remove.
  size_t entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(drive_.root())) ++entries;
  EXPECT_EQ(entries, 1u) << "a temporary file was left behind";
}

// A failed read must not pass for the end of the file, or the job would run on with some of its
// settings still at the defaults. Unlike a missing file, which is reported, it therefore ends the
// program with code 100.
TEST_F(JobFileTest, ReadErrorEndsTheProgram) {
  // Reading /proc/self/mem at offset 0 fails with EIO: a disk read error.
  ASSERT_EQ(symlink("/proc/self/mem", drive_.Host("JOB.TML").c_str()), 0);
  JobSettings.JobFileName = "C:\\JOB.TML";
  EXPECT_EXIT(LoadJob(), testing::ExitedWithCode(100), "Runtime error 100");
}

}  // namespace
}  // namespace merge
