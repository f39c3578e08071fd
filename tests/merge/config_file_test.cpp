/*
 * Checks the settings file C:\TAMLET.INI in both directions: which text gives which
 * ConfigurationRecord, and which bytes a record gives when written. Most tests put a text on the
 * drive, read it, and compare the whole record with the defaults plus the expected change, so an
 * unwanted side effect on another field fails too. The fixture's ConfigFile object lives through a
 * test and remembers the file between calls, which is why the order of reads and writes matters in
 * the tests about writing at the end of a run.
 */
#include "merge/config_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "dos/attributes.h"
#include "dos/fault_hooks.h"
#include "dos/host_fs.h"
#include "merge/job_file.h"
#include "merge/job_settings.h"
#include "merge_fixture.h"

namespace merge {
namespace {

using namespace std::string_literals;

// The exact bytes written for the built-in defaults when the program directory is C:\. The keys
// stand in alphabetical order and PadCharacter has one blank as its value. Tests compare with this
// text or edit a copy of it, so a changed default, key or order shows up in many of them.
const char kDefaultFile[] =
    "INIVersion=1.00\r\n"
    "\r\n"
    "[OPTIONS]\r\n"
    "AlphaSubstitute=*\r\n"
    "BackgroundName=C:\\\r\n"
    "ExplodeDelay=3\r\n"
    "FieldDelimiter=,\r\n"
    "InputName=C:\\\r\n"
    "LogFileName=C:\\TAMLET.LOG\r\n"
    "NumSubstitute=#\r\n"
    "OutputName=C:\\\r\n"
    "PadCharacter= \r\n"
    "PostFileCode=\r\n"
    "PreFileCode=\r\n"
    "TextDelimiter=\"\r\n"
    "UseActivityLog=TRUE\r\n"
    "UseDelimitedFile=FALSE\r\n";

class ConfigFileTest : public MergeTest {
 protected:
  // Replaces the file, reads it and returns a copy of the record. The fixture's Configuration
  // changes as well, so a WriteConfiguration that follows writes what was just read.
  ConfigurationRecord Read(const std::string& text) {
    drive_.Write("TAMLET.INI", text);
    ReadConfiguration();
    return Configuration;
  }
};

TEST_F(ConfigFileTest, FirstStartAnnouncesAndCreatesTheFile) {
  // Reported() empties the recorder before handing it out, so it has to be called before the
  // action whose messages are wanted.
  testing_support::ReportRecorder& boxes = Reported();
  ReadConfiguration();
  EXPECT_NE(boxes.Take().find("Information: The file C:\\TAMLET.INI could not be found!  "
                                "Tamlet will create a new one for you."),
            std::string::npos);
  EXPECT_EQ(drive_.Read("TAMLET.INI"), kDefaultFile);
  EXPECT_TRUE(Configuration == Defaults());
}

TEST_F(ConfigFileTest, SectionOnlyGivesDefaultsAndIsRewrittenInFull) {
  Configuration.ExplodeDelay = 77;  // earlier values do not survive a read
  EXPECT_TRUE(Read("[OPTIONS]\r\n") == Defaults());
  WriteConfiguration();
  EXPECT_EQ(drive_.Read("TAMLET.INI"), kDefaultFile);
}

TEST_F(ConfigFileTest, ExplodeDelayForms) {
  struct Case {
    const char* value;
    uint16_t expected;
  };
  // Decimal and three hexadecimal forms are understood: $A, 0xA and AH are all 10. A value that is
  // no number, or is too large for 16 bits like 70000, gives the default 3, while -1 wraps round
  // to 65535. The row "ten" follows rows that gave 10 and still expects 3, so a bad value does not
  // keep the one read before.
  const Case cases[] = {
      {"10", 10},   {"$A", 10},  {"0xA", 10},  {"AH", 10},   {"ah", 10},     {"10  ", 10},
      {"ten", 3},   {"", 3},     {"-1", 65535}, {"70000", 3}, {"999", 999},  {"+5", 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Read(std::string("ExplodeDelay=") + c.value).ExplodeDelay, c.expected) << c.value;
  }
  Read("ExplodeDelay=-1");
  WriteConfiguration();
  // The delay is written as an unsigned number, so -1 comes back as 65535 and stays the same from
  // then on.
  EXPECT_NE(drive_.Read("TAMLET.INI").find("\r\nExplodeDelay=65535\r\n"), std::string::npos);
  ReadConfiguration();  // what was written reads back
  EXPECT_EQ(Configuration.ExplodeDelay, 65535);
}

TEST_F(ConfigFileTest, ValueRules) {
  struct Case {
    const char* name;
    std::string text;
    std::function<void(ConfigurationRecord&)> change;
  };
  // An empty value has no single meaning: it switches a boolean off, but leaves a character or a
  // path at its default. A boolean is on for TRUE in any case and without a blank in front; other
  // texts mean off. The row with NUL bytes needs the s suffix, since a plain literal would end at
  // its first NUL when made into a string.
  const Case cases[] = {
      {"log off: false", "UseActivityLog=false", [](ConfigurationRecord& c) { c.UseActivityLog = false; }},
      {"log off: FALSE", "UseActivityLog=FALSE", [](ConfigurationRecord& c) { c.UseActivityLog = false; }},
      {"log off: no", "UseActivityLog=no", [](ConfigurationRecord& c) { c.UseActivityLog = false; }},
      {"log off: empty", "UseActivityLog=", [](ConfigurationRecord& c) { c.UseActivityLog = false; }},
      {"log off: blank TRUE", "UseActivityLog= TRUE", [](ConfigurationRecord& c) { c.UseActivityLog = false; }},
      {"log on: true", "UseActivityLog=true", [](ConfigurationRecord&) {}},
      {"delimited on", "UseDelimitedFile=True", [](ConfigurationRecord& c) { c.UseDelimitedFile = true; }},
      {"empty pad keeps the blank", "PadCharacter=", [](ConfigurationRecord&) {}},
      {"pad underscore", "PadCharacter=_", [](ConfigurationRecord& c) { c.PadCharacter = '_'; }},
      {"paths upper-cased", "InputName=c:\\data\\in.txt\r\nLogFileName=c:\\logs\\x.log",
       [](ConfigurationRecord& c) {
         c.InputName = "C:\\DATA\\IN.TXT";
         c.LogFileName = "C:\\LOGS\\X.LOG";
       }},
      {"empty path ignored", "OutputName=\r\nBackgroundName=", [](ConfigurationRecord&) {}},
      {"sections mean nothing", "[OTHER]\r\nNumSubstitute=%\r\n[OPTIONS]",
       [](ConfigurationRecord& c) { c.NumSubstitute = '%'; }},
      {"duplicates: last wins", "AlphaSubstitute=a\r\nAlphaSubstitute=b",
       [](ConfigurationRecord& c) { c.AlphaSubstitute = 'b'; }},
      {"binary junk and NUL bytes",
       "\x00\xFF\x01garbage=\r\n\x00\x00TextDelimiter='\r\n\x7F\x80\r\n"s,
       [](ConfigurationRecord& c) { c.TextDelimiter = '\''; }},
      {"100000-character lines",
       std::string(100000, 'j') + "\r\nPreFileCode=" + std::string(100000, 'p') + "\r\nFieldDelimiter=;",
       [](ConfigurationRecord& c) {
         // A line is cut at 8192 characters and the key with its equals sign takes 12 of them,
         // which leaves 8180 for the value. The rest of the long line is skipped, so
         // FieldDelimiter is still found on the next one.
         c.PreFileCode = std::string(8192 - 12, 'p');
         c.FieldDelimiter = ';';
       }},
      {"Ctrl-Z ends the file", "FieldDelimiter=;\x1A\r\nNumSubstitute=%",
       [](ConfigurationRecord& c) { c.FieldDelimiter = ';'; }},
      {"LF-only lines", "[OPTIONS]\nFieldDelimiter=;\nNumSubstitute=%\n",
       [](ConfigurationRecord& c) {
         c.FieldDelimiter = ';';
         c.NumSubstitute = '%';
       }},
      {"byte-order mark before the first key", "\xEF\xBB\xBF" "FieldDelimiter=;\r\n",
       [](ConfigurationRecord& c) { c.FieldDelimiter = ';'; }},
      {"new-job defaults of this platform",
       "QuoteStyle=standard\r\nDataEncoding=UTF8\r\nRepeatTemplate=TRUE\r\nPassSeparator=--\r\nSkipHeader=true\r\n"
       "NumberOverflow=STARS\r\nStrictData=TRUE",
       [](ConfigurationRecord& c) {
         c.Overflow = NumberOverflow::kStars;
         c.StrictData = true;
         c.Quotes = QuoteStyle::kStandard;
         c.Encoding = DataEncoding::kUtf8;
         c.RepeatTemplate = c.SkipHeader = true;
         c.PassSeparator = "--";
       }},
      {"CR LF, LF and a lone CR mixed", "FieldDelimiter=;\r\nNumSubstitute=%\nPadCharacter=_\rExplodeDelay=9",
       [](ConfigurationRecord& c) {
         c.FieldDelimiter = ';';
         c.NumSubstitute = '%';
         c.PadCharacter = '_';
         c.ExplodeDelay = 9;
       }},
  };
  for (const Case& c : cases) {
    ConfigurationRecord expected = Defaults();
    c.change(expected);
    EXPECT_TRUE(Read(c.text) == expected) << c.name;
  }
}

TEST_F(ConfigFileTest, DefaultsOfThisPlatformAreWrittenLastAndReachNewJobs) {
  Read("DataEncoding=utf8\r\nSkipHeader=TRUE\r\n");
  WriteConfiguration();
  // The file gave DataEncoding first and in lower case. The writer has its own order and spelling,
  // and leaves out RepeatTemplate and the other additional keys that still have their defaults.
  EXPECT_EQ(drive_.Read("TAMLET.INI"), std::string(kDefaultFile) + "SkipHeader=TRUE\r\nDataEncoding=UTF8\r\n");
  NewJob();
  EXPECT_TRUE(JobSettings.SkipHeader);
  EXPECT_EQ(JobSettings.Encoding, DataEncoding::kUtf8);
  EXPECT_FALSE(JobSettings.RepeatTemplate);
}

TEST_F(ConfigFileTest, CodesSurviveWriteAndReadByteForByte) {
  SetConfigurationDefaults();
  // Control and high bytes go into the file unescaped. This code holds no CR, LF or Ctrl-Z, which
  // would end the line or the file on reading.
  Configuration.PreFileCode = "\x1B&l1O\x0C\xB0\t\x01";
  Configuration.PostFileCode = "\x1B" "E";
  WriteConfiguration();
  // Clears the codes from memory, so that the values compared below can only come from the file.
  SetConfigurationDefaults();
  ReadConfiguration();
  EXPECT_EQ(Configuration.PreFileCode, "\x1B&l1O\x0C\xB0\t\x01");
  EXPECT_EQ(Configuration.PostFileCode, "\x1B" "E");
}

// A program directory deep enough makes the names longer than a DOS line of
// 255 characters; they are read back whole, or the log and the defaults of
// the next run would name another file.
TEST_F(ConfigFileTest, NamesInADeepDirectorySurviveWriteAndRead) {
  // The loop stops at 303 characters, 3 for the root and 30 times 10. The LogFileName line is then
  // 325 long: 12 for the key, 303 and 10 for the file name. The directories need not exist,
  // because the names are merely stored.
  std::string deep = "C:\\";
  while (deep.size() < 300) deep += "DIRECTORY\\";
  SetConfigurationDefaults();
  Configuration.LogFileName = deep + "TAMLET.LOG";
  Configuration.BackgroundName = Configuration.InputName = Configuration.OutputName = deep;
  const ConfigurationRecord written = Configuration;
  WriteConfiguration();
  SetConfigurationDefaults();
  ReadConfiguration();
  EXPECT_TRUE(Configuration == written) << Configuration.LogFileName;
}

TEST_F(ConfigFileTest, HandEditedFileIsNormalisedOnWrite) {
  Read("; my notes\r\n  useactivitylog=FALSE\r\nUseActivityLog=FALSE\r\n"
       "outputname=x\r\nOutputName=c:\\out.txt\r\n");
  WriteConfiguration();
  std::string expected = kDefaultFile;
  // The notes and the lower-case keys are gone after the write, and each known key has one line in
  // its usual place. The lengths 16 and 19 cover the whole default text being replaced, in the
  // first case with its CR LF.
  expected.replace(expected.find("OutputName=C:\\\r\n"), 16, "OutputName=C:\\OUT.TXT\r\n");
  expected.replace(expected.find("UseActivityLog=TRUE"), 19, "UseActivityLog=FALSE");
  EXPECT_EQ(drive_.Read("TAMLET.INI"), expected);
}

TEST_F(ConfigFileTest, FileIsRewrittenOnlyWhenItsBytesChange) {
  // Identifies the file itself and not its contents: the number stays when the file is left alone
  // and differs when a new file has taken its place.
  const auto inode = [this] {
    struct stat st {};
    EXPECT_EQ(stat(drive_.Host("TAMLET.INI").c_str(), &st), 0);
    return st.st_ino;
  };
  drive_.Write("TAMLET.INI", kDefaultFile);
  const ino_t original = inode();
  ReadConfiguration();
  WriteConfiguration();
  EXPECT_EQ(inode(), original);  // not replaced

  std::string sameSize = kDefaultFile;
  // The edit changes the case of one value and keeps the length, so a writer that compared sizes
  // or parsed values would wrongly find nothing to do.
  sameSize.replace(sameSize.find("=TRUE"), 5, "=true");
  drive_.Write("TAMLET.INI", sameSize);
  ReadConfiguration();
  WriteConfiguration();
  EXPECT_EQ(drive_.Read("TAMLET.INI"), kDefaultFile);
  EXPECT_NE(inode(), original);
}

// The end of a run normalises the file it read, but leaves alone one that
// another program (an editor, a run in another session) has changed since.
TEST_F(ConfigFileTest, AtTheEndAFileChangedMeanwhileIsKept) {
  Read("; my notes\r\nExplodeDelay=0\r\n");
  WriteConfigurationAtEnd();
  std::string normalised = kDefaultFile;
  normalised.replace(normalised.find("ExplodeDelay=3"), 14, "ExplodeDelay=0");
  EXPECT_EQ(drive_.Read("TAMLET.INI"), normalised);

  // Makes the normalised file the one to compare with. The edit that follows differs from it, so
  // the write at the end must leave the 9 in place although Configuration still holds 0.
  ReadConfiguration();
  const std::string edited = "[OPTIONS]\r\nExplodeDelay=9\r\n";
  drive_.Write("TAMLET.INI", edited);
  WriteConfigurationAtEnd();
  EXPECT_EQ(drive_.Read("TAMLET.INI"), edited);
  std::filesystem::remove(drive_.Host("TAMLET.INI"));
  // A missing file holds no foreign changes that could be lost, so it is created again from the
  // record, which still has the delay 0.
  WriteConfigurationAtEnd();
  EXPECT_EQ(drive_.Read("TAMLET.INI"), normalised);

  // What this run saved itself is what it compares with.
  Configuration.ExplodeDelay = 5;
  // Saving makes the bytes with delay 5 the new basis of comparison. Without that, the write at
  // the end would take the program's own save for a foreign change and drop the 6.
  WriteConfiguration();
  Configuration.ExplodeDelay = 6;
  WriteConfigurationAtEnd();
  normalised.replace(normalised.find("ExplodeDelay=0"), 14, "ExplodeDelay=6");
  EXPECT_EQ(drive_.Read("TAMLET.INI"), normalised);
}

TEST_F(ConfigFileTest, ReadOnlyFileIsReplaced) {
  drive_.Write("TAMLET.INI", "old");
  // The attribute does not stop the settings from being saved, unlike the log, where a read-only
  // file ends the program.
  ASSERT_EQ(dos::SetAttributes("C:\\TAMLET.INI", dos::kAttrReadOnly), 0);
  SetConfigurationDefaults();
  WriteConfiguration();
  EXPECT_EQ(drive_.Read("TAMLET.INI"), kDefaultFile);
}

TEST_F(ConfigFileTest, FileThatCannotBeCreatedIsReportedAndTheProgramGoesOn) {
  SetConfigurationDefaults();
  // Moves the settings file into a directory that does not exist; the write must report this and
  // return, without creating the directory or touching the record.
  Paths.ConfigFileName = "C:\\NODIR\\TAMLET.INI";
  testing_support::ReportRecorder& boxes = Reported();
  WriteConfiguration();
  EXPECT_NE(boxes.Take().find("Error!: The file C:\\NODIR\\TAMLET.INI could not be opened."),
            std::string::npos);
  EXPECT_FALSE(drive_.Exists("NODIR"));
  EXPECT_TRUE(Configuration == Defaults());
}

// Another run may replace a settings file (rename a new one over it) right
// after this one found it: what is read is then the file as it is now.
std::function<void()> afterLookup;
// Runs the pending replacement once. The exchange empties afterLookup before the call, so further
// lookups, including those made while the same file is being opened, find nothing to do and the
// read can settle on the new file.
void ReplaceOnLookup(const std::string&) {
  if (afterLookup) std::exchange(afterLookup, nullptr)();
}

TEST_F(ConfigFileTest, AFileReplacedByAnotherRunWhileItIsOpenedIsReadAsItIsNow) {
  const auto replaceWith = [this](const std::string& name, const std::string& text) {
    // Name and text are captured by value because the function is stored and runs after
    // replaceWith has returned, when its reference parameters are gone. The rename puts a
    // different file under the name instead of changing the old one in place.
    afterLookup = [this, name, text] {
      drive_.Write("NEW", text);
      std::filesystem::rename(drive_.Host("NEW"), drive_.Host(name));
    };
  };
  dos::WatchLookups(&ReplaceOnLookup);
  drive_.Write("TAMLET.INI", "[OPTIONS]\r\nExplodeDelay=7\r\n");
  replaceWith("TAMLET.INI", "[OPTIONS]\r\nExplodeDelay=9\r\n");
  ReadConfiguration();
  EXPECT_EQ(Configuration.ExplodeDelay, 9);

  drive_.Write("JOB.TML", "OutputName=C:\\OLD.TXT\r\n");
  // The same race for a job file: the fixture's LoadJob first locates the name and then reads what
  // was located, and the replacement falls between the two.
  replaceWith("JOB.TML", "OutputName=C:\\NEW.TXT\r\n");
  JobSettings.JobFileName = "C:\\JOB.TML";
  LoadJob();
  EXPECT_EQ(JobSettings.OutputName, "C:\\NEW.TXT");
  // The watcher is not tied to the fixture, so it is taken out here to keep it from the tests that
  // follow.
  dos::WatchLookups(nullptr);
}

}  // namespace
}  // namespace merge
