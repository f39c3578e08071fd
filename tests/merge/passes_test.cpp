// RepeatTemplate, PassSeparator, SkipHeader, QuoteStyle=STANDARD, UTF-8 data
// and one file per record, through RunJob.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "dos/fault_hooks.h"
#include "dos/host_fs.h"
#include "merge/merge_passes.h"
#include "merge/output_file.h"
#include "merge/record_reader.h"
#include "merge/run_job.h"
#include "merge_fixture.h"

namespace merge {
namespace {

using namespace std::string_literals;

const Tweak kRepeat = [](JobSettingsRecord& j) { j.RepeatTemplate = true; };
// Repeats as well as splits, so each delimited record fills a pass of its own. kStandard below
// leaves RepeatTemplate alone; a test that wants a record per pass combines it with kRepeat.
const Tweak kCsv = [](JobSettingsRecord& j) {
  j.RepeatTemplate = true;
  j.UseDelimitedFile = true;
};
const Tweak kStandard = [](JobSettingsRecord& j) {
  j.UseDelimitedFile = true;
  j.Quotes = QuoteStyle::kStandard;
};
const Tweak kUtf8 = [](JobSettingsRecord& j) { j.Encoding = DataEncoding::kUtf8; };

// Copies both tweaks into the result, so it can outlive its arguments and be nested. b runs
// second: where the two set the same field, b's value stays.
Tweak Both(Tweak a, Tweak b) {
  return [a, b](JobSettingsRecord& j) {
    a(j);
    b(j);
  };
}

struct Case {
  const char* name;
  std::string templ;
  std::string data;
  Tweak tweak;
  std::string expected;
};

class PassesTest : public MergeFilesTest {
 protected:
  // Taking the array by reference lets N be deduced from the table. A mismatch is recorded under
  // the case's name and the loop goes on, so one run shows each failing row.
  template <size_t N>
  void CheckAll(const Case (&cases)[N]) {
    for (const Case& c : cases) {
      JobOutcome outcome;
      EXPECT_EQ(Merge(c.templ, c.data, c.tweak, &outcome), c.expected) << c.name;
      // A default JobOutcome is what a finished job gives. The check must follow Merge, which
      // fills the outcome through the pointer.
      EXPECT_EQ(outcome, JobOutcome{}) << c.name;
    }
  }
};

TEST_F(PassesTest, RepeatedTemplate) {
  const Tweak separated = Both(kRepeat, [](JobSettingsRecord& j) { j.PassSeparator = "\x0C"; });
  // The CR LF before ">" in the expected output comes from neither template nor data: the job puts
  // it before a PostFileCode. The codes go round the whole output once, so an empty data file
  // still gives "<\r\n>" although no pass is written.
  const Tweak framed = Both(kRepeat, [](JobSettingsRecord& j) {
    j.PreFileCode = "<";
    j.PostFileCode = ">";
    j.PassSeparator = "|";
  });
  const Tweak header = Both(kCsv, [](JobSettingsRecord& j) { j.SkipHeader = true; });
  // A pass starts while data is left, and fields that find none are blank: "*,*;" over a, b, c
  // gives "a,b;" and then "c, ;". A template without fields takes no data, so it gets a single
  // pass, or none for an empty file. An empty line is a value in plain data but no record in
  // delimited data, and fields beyond the template's are dropped. "a\x0C" "b" is split because a
  // hex escape also takes in the hex digits after it, and b is one.
  const Case cases[] = {
      {"one pass per line", "[*]", "a\r\nb\r\nc", kRepeat, "[a][b][c]"},
      {"a pass takes a line per field; the last is padded", "*,*;", "a\nb\nc\n", kRepeat, "a,b;c, ;"},
      {"empty lines are values", "[*]", "a\r\n\r\nb\r\n", kRepeat, "[a][ ][b]"},
      {"separator between passes only", "*", "a\nb\nc", separated, "a\x0C" "b\x0C" "c"},
      {"codes around the whole output", "*", "a\nb", framed, "<a|b\r\n>"},
      {"no data, no pass", "[*]", "", framed, "<\r\n>"},
      {"no fields: one pass", "hello", "a\nb\n", separated, "hello"},
      {"no fields, no data: no pass", "hello", "", separated, ""},
      {"a record per pass", "* *|", "a,b,c\r\nd\r\n\r\ne,f", kCsv, "a b|d  |e f|"},
      {"quoted separators stay", "[*][*]", "\"x, y\",z\r\n", kCsv, "[x][z]"},
      {"header skipped", "***-****;", "name,city\r\nAnn,Rome\r\nBo,Oslo\r\n", header, "Ann-Rome;Bo -Oslo;"},
      {"header skipped, nothing else", "*;", "name\r\n", header, ""},
      {"header skipped, empty file", "*;", "", header, ""},
      {"header line of plain data", "*;", "x\na\n", [](JobSettingsRecord& j) { j.SkipHeader = true; }, "a;"},
      {"1000-byte separator", "*", "a\nb", Both(kRepeat, [](JobSettingsRecord& j) { j.PassSeparator = std::string(1000, 's'); }),
       "a" + std::string(1000, 's') + "b"},
      {"record longer than any field", "[**]", std::string(300, 'x') + "\r\ny", kCsv, "[xx][y ]"},
  };
  CheckAll(cases);
}

TEST_F(PassesTest, LongTemplateIsReadAgainForEachPass) {
  // The second pass must begin at the template's first byte again and lose nothing of its
  // 1,500,003 bytes, so the whole output is 3,000,006 bytes.
  const std::string plain(1500 * 1000, 'p');
  EXPECT_EQ(Merge("[*]" + plain, "a\nb\n", kRepeat), "[a]" + plain + "[b]" + plain);
}

TEST_F(PassesTest, ManyPassesEnd) {
  std::string data;
  // i % 10 keeps each value two characters long, so a pass gives exactly three bytes and 200000
  // passes give 600000. The last i is 199999, hence r9 at the end.
  for (int i = 0; i < 200000; ++i) data += "r" + std::to_string(i % 10) + "\n";
  const std::string out = Merge("**\n", data, kRepeat);
  EXPECT_EQ(out.size(), 200000u * 3);
  EXPECT_EQ(out.substr(out.size() - 6), "r8\nr9\n");
}

TEST_F(PassesTest, SpreadsheetQuotes) {
  const Tweak repeated = Both(kStandard, kRepeat);
  const Tweak semicolons = Both(repeated, [](JobSettingsRecord& j) { j.FieldDelimiter = ';'; });
  // A line end inside quotes is data and takes columns: d, CR, LF, e fill four of five, so one
  // blank follows. An unterminated quote runs to the end of the file, giving six characters that
  // are cut to five. A value of 5 << 20 bytes is cut for its field but still read to its closing
  // quote, or y would not be found.
  const Case cases[] = {
      {"doubled quote is one", "[" + std::string(20, '*') + "]", "\"Rue de l\"\"Eglise 3\",x\r\n", kStandard,
       "[Rue de l\"Eglise 3   ]"},
      {"line ends inside quotes belong to the value", "(*****)(*)", "\"d\r\ne\",f\r\n", repeated, "(d\r\ne )(f)"},
      {"LF and CR inside quotes", "(***)(*)", "\"a\nb\",1\n\"c\rd\",2\r", repeated, "(a\nb)(1)(c\rd)(2)"},
      {"records end at CR LF, LF or CR", "*.*;", "a,b\r\nc,d\ne,f\rg,h", repeated, "a.b;c.d;e.f;g.h;"},
      {"text after the closing quote is kept", "[****]", "\"ab\"cd,e\r\n", repeated, "[abcd]"},
      {"any separator", "*.***;", "a;\"b;c\"\r\n", semicolons, "a.b;c;"},
      {"unterminated quote takes the rest", "[*****]", "\"ab\r\ncd", repeated, "[ab\r\nc]"},
      {"outside passes, fields flow on", "* * *;", "a,b\r\nc,\"d\r\n\"\r\n", kStandard, "a b c;"},
      {"empty quoted field", "[*][*]", "\"\",x\r\n", repeated, "[ ][x]"},
      {"a field of several MB is cut, the next one read", "[***][*]", "\"" + std::string(5 << 20, 'x') + "\",y\r\n",
       repeated, "[xxx][y]"},
  };
  CheckAll(cases);
}

TEST_F(PassesTest, ByteOrderMarkOfData) {
  // None of these tweaks sets Encoding, yet the three mark bytes are dropped and the value is
  // measured in characters: seven bytes of four letters take four columns, and one blank fills the
  // five. A file holding just the mark counts as empty, so it gives no pass when repeating and a
  // blank field otherwise.
  const Case cases[] = {
      {"passed over; values measured as UTF-8", "[*****]|[*]", "\xEF\xBB\xBF\"\xC5\x81\xC3\xB3\x64\xC5\xBA\",x\r\n",
       kCsv, "[\xC5\x81\xC3\xB3\x64\xC5\xBA ]|[x]"},
      {"alone", "[*]", "\xEF\xBB\xBF", kRepeat, ""},
      {"alone, one pass", "[*]", "\xEF\xBB\xBF", [](JobSettingsRecord&) {}, "[ ]"},
      {"plain lines", "[**]", "\xEF\xBB\xBF\xC3\xA9\r\n", [](JobSettingsRecord&) {}, "[\xC3\xA9 ]"},
  };
  CheckAll(cases);
}

TEST_F(PassesTest, Utf8DisplayWidths) {
  struct Width {
    const char* name;
    std::string field;  // the template's run
    std::string value;
    std::string expected;
  };
  // Widths are columns, not bytes. Two wide characters take four columns; in three, the second
  // does not fit, so "***" keeps the first and pads one blank, while "###" keeps the second with
  // the blank on its left. A mark or zero-width character goes with the text before it, even when
  // the field is already full. Literals are split before digits and letters a to f, which a hex
  // escape would otherwise take in.
  const Width cases[] = {
      {"accented letters are one column", "**********", "M\xC3\xBCller", "M\xC3\xBCller    "},
      {"number keeps its last columns", "#####", "\xC5\x81" "1234", "\xC5\x81" "1234"},
      {"number cut never splits a character", "####", "\xC5\x81" "1234", "1234"},
      {"alphanumeric cut", "***", "\xC5\x81\xC3\xB3\x64\xC5\xBA", "\xC5\x81\xC3\xB3\x64"},
      {"wide characters are two", "****", "\xE6\x9D\xB1\xE4\xBA\xAC", "\xE6\x9D\xB1\xE4\xBA\xAC"},
      {"a wide character across the end is left out", "***", "\xE6\x9D\xB1\xE4\xBA\xAC", "\xE6\x9D\xB1 "},
      {"... and across the start of a number", "###", "\xE6\x9D\xB1\xE4\xBA\xAC", " \xE4\xBA\xAC"},
      {"a combining mark stays with its letter", "**", "e\xCC\x81x", "e\xCC\x81x"},
      {"a cluster is never split", "*", "e\xCC\x81x", "e\xCC\x81"},
      {"zero-width characters take no column", "**", "a\xE2\x80\x8B" "b", "a\xE2\x80\x8B" "b"},
      {"a byte that is not UTF-8 is one column", "***", "\xFF" "ab" "\xC3", "\xFF" "ab"},
      {"a truncated character is bytes", "****", "a\xE6\x9D", "a\xE6\x9D "},
      {"codes take no width", "********", "@B@M\xC3\xBCller@b@", "@B@M\xC3\xBCller@b@  "},
      {"ASCII as in code page 437", "#####", "12", "   12"},
      // Values longer than eight bytes, which are measured eight at a time.
      {"a cut among accented letters", "*****", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
      {"a mark after eight letters joins the last", "********", "abcdefgh\xCC\x81z", "abcdefgh\xCC\x81"},
      {"a zero-width control among letters", "********", "abcdefg\xC2\x85hij", "abcdefg\xC2\x85h"},
      {"a long number's last columns", "#####", "\xC3\xA9" "123456789", "56789"},
      {"a long number kept whole", "##########", "\xC3\xA9" "123456789", "\xC3\xA9" "123456789"},
      {"a long number ending in a cluster", "###", "12345678e\xCC\x81", "78e\xCC\x81"},
      {"a number cut among its letters", "####", "12345\xC3\xA9" "67", "5\xC3\xA9" "67"},
      // Kept bytes all ASCII: what follows the cut still counts.
      {"a mark just after the cut joins the last letter", "****", "abcd\xCC\x81" "e", "abcd\xCC\x81"},
      {"a zero-width control just after the cut is kept", "****", "abcd\xC2\x85" "e", "abcd\xC2\x85"},
      {"letters after the cut are left out", "****", "abcdef\xC3\xA9", "abcd"},
  };
  for (const Width& c : cases) {
    // The brackets make blanks at either end of the field visible in a failure, and the CR LF ends
    // the value without becoming part of it.
    EXPECT_EQ(Merge("[" + c.field + "]", c.value + "\r\n", kUtf8), "[" + c.expected + "]") << c.name;
  }
}

TEST_F(PassesTest, Utf8PadAndMarkersAreCodePage437CharactersInUtf8) {
  // The pad is one code page 437 byte, \xB0, but goes out as the three UTF-8 bytes of U+2591. One
  // letter in four columns thus gets three pads, nine bytes.
  const Tweak pad = Both(kUtf8, [](JobSettingsRecord& j) { j.PadCharacter = '\xB0'; });
  EXPECT_EQ(Merge("[****]", "\xC3\xA9\r\n", pad), "[\xC3\xA9\xE2\x96\x91\xE2\x96\x91\xE2\x96\x91]");
  // Markers: alphanumeric \xDB (U+2588, three bytes), numeric \x9C (U+00A3, two).
  const Tweak markers = Both(kUtf8, [](JobSettingsRecord& j) {
    j.AlphaSubstitute = '\xDB';
    j.NumSubstitute = '\x9C';
  });
  const std::string block = "\xE2\x96\x88", pound = "\xC2\xA3";
  // Run lengths count characters, so two markers of two and three bytes are a field of two
  // columns. When a partial marker breaks off, the byte that broke it must be looked at again:
  // after a stray "\xE2\x96" the next \xE2 starts a real marker. The kBufferSize - 1 dashes put a
  // marker's first byte just before the buffer boundary and its other two after it.
  const Case cases[] = {
      {"runs of either, text between", "[" + block + block + block + "]" + pound + pound + pound + "|", "ab\r\n7\r\n",
       markers, "[ab ]  7|"},
      {"the first character decides the kind", pound + block + ".", "12345\r\n", markers, "45."},
      {"a marker's first bytes alone are text", "\xE2\x96" + block + "\xE2;", "x\r\n", markers, "\xE2\x96x\xE2;"},
      {"a run at the end", "to: " + block + block, "Bo\r\n", markers, "to: Bo"},
      {"ASCII markers are text then", "**##", "x\r\n", markers, "**##"},
      {"a marker across two reads of the template", std::string(OutputFile::kBufferSize - 1, '-') + block + block + "|",
       "\xC3\xA9\r\n", markers, std::string(OutputFile::kBufferSize - 1, '-') + "\xC3\xA9 |"},
      {"repeated, held whole", "<" + block + ">", "a\r\nb\r\n", Both(markers, kRepeat), "<a><b>"},
      {"a number too wide shows stars", pound + pound + pound + "|", "12345\r\n",
       Both(markers, [](JobSettingsRecord& j) { j.Overflow = NumberOverflow::kStars; }), "***|"},
  };
  CheckAll(cases);
}

// A UTF-8 line or value is kept to kUtf8MaxValue bytes, cut before the
// character that would cross it, by either quote rule.
TEST_F(PassesTest, Utf8ValuesAreLongerThanADosLineAndCutAtACharacter) {
  // 300 letters are 600 bytes, beyond the 255 of a DOS line by either count, and must come out
  // whole. The second line shows that the field takes one value and no more.
  std::string e300;
  for (int i = 0; i < 300; ++i) e300 += "\xC3\xA9";
  EXPECT_EQ(Merge("[" + std::string(300, '*') + "]", e300 + "\r\nnext\r\n", kUtf8), "[" + e300 + "]");
  std::string huge = "a";  // the limit falls inside a character
  while (huge.size() < kUtf8MaxValue + 10) huge += "\xC3\xA9";
  const std::string kept = huge.substr(0, kUtf8MaxValue - 1);
  // The "a" puts the two-byte letters at odd offsets, so an even limit splits one. With a limit of
  // 10, nine bytes are kept: "a" and four letters, 1 + 8 / 2 = 5 columns. The sums here hold for
  // an even kUtf8MaxValue; an odd one would need another leading text.
  const size_t columns = 1 + (kUtf8MaxValue - 2) / 2;
  const std::string field = "[" + std::string(kUtf8MaxValue, '*') + "]";
  const std::string expected = "[" + kept + std::string(kUtf8MaxValue - columns, ' ') + "]";
  EXPECT_EQ(Merge(field, huge + "\r\n", kUtf8), expected) << "one value per line";
  EXPECT_EQ(Merge(field, huge + "\r\n", Both(kUtf8, kCsv)), expected) << "DOS quotes";
  EXPECT_EQ(Merge(field, "\"" + huge + "\"\r\n", Both(kUtf8, kStandard)), expected) << "spreadsheet quotes";
}

TEST_F(PassesTest, OneFilePerRecord) {
  // Longer than the new letter, so that bytes left over from the old file would show in the
  // comparison.
  drive_.Write("LET02.TXT", "an old letter, longer than the new one");
  drive_.Write("T.BBS", "Dear *****,");
  drive_.Write("D.TXT", "Ann\r\nBo\r\nCy\r\n");
  JobSettings.RepeatTemplate = true;
  JobSettings.OutputName = "C:\\LET##.TXT";
  JobSettings.PreFileCode = "<";
  JobSettings.PostFileCode = ">";
  JobSettings.PassSeparator = "never written: each file is a whole output";
  EXPECT_EQ(RunJob(), JobOutcome{});
  EXPECT_EQ(drive_.Read("LET01.TXT"), "<Dear Ann  ,\r\n>");
  EXPECT_EQ(drive_.Read("LET02.TXT"), "<Dear Bo   ,\r\n>");
  EXPECT_EQ(drive_.Read("LET03.TXT"), "<Dear Cy   ,\r\n>");
  EXPECT_FALSE(drive_.Exists("LET04.TXT"));
  EXPECT_FALSE(drive_.Exists("LET##.TXT"));
  EXPECT_EQ(LogMessages().back(), "Tamlet Process Completed.");

  // No data means no pass, and here no pass means no file at all, not even one with the two codes.
  // The other settings carry over from the first run.
  drive_.Write("D.TXT", "");
  JobSettings.OutputName = "C:\\NONE#.TXT";
  EXPECT_EQ(RunJob(), JobOutcome{});
  EXPECT_FALSE(drive_.Exists("NONE1.TXT"));
}

TEST_F(PassesTest, APassTheNameCannotNumberEndsTheJobBeforeItIsWritten) {
  std::string data;
  // One # has room for 1 to 9. Eleven lines make the tenth pass fail with data still left; the
  // nine files already written stay.
  for (int i = 1; i <= 11; ++i) data += std::to_string(i) + "\n";
  drive_.Write("T.BBS", "**");
  drive_.Write("D.TXT", data);
  JobSettings.RepeatTemplate = true;
  JobSettings.OutputName = "C:\\N#.TXT";
  const std::string message = "The output file C:\\N#.TXT has no room for the number 10!";
  EXPECT_EQ(RunJob(), JobOutcome::Refused(message));
  EXPECT_EQ(drive_.Read("N9.TXT"), "9 ");
  EXPECT_FALSE(drive_.Exists("N10.TXT"));
  EXPECT_EQ(drive_.Read("N1.TXT"), "1 ");
  EXPECT_EQ(LogMessages().back(), message);
}

TEST_F(PassesTest, EachFileIsCheckedAsTheOutputIs) {
  drive_.Write("T.BBS", "*");
  // The data file bears the name of the second output, so the clash appears after F1.TXT is
  // complete. F2.TXT must be refused before anything is written to it.
  drive_.Write("F2.TXT", "a\nb\nc\n");
  JobSettings.RepeatTemplate = true;
  JobSettings.InputName = "C:\\F2.TXT";
  JobSettings.OutputName = "C:\\F#.TXT";
  testing_support::ReportRecorder& boxes = Reported();
  EXPECT_EQ(RunJob(), JobOutcome::Refused("The output file C:\\F2.TXT is the same as the input file!"));
  EXPECT_EQ(boxes.Take(), "refused: The output file C:\\F2.TXT is the same as the input file!\n");
  EXPECT_EQ(drive_.Read("F1.TXT"), "a");
  EXPECT_EQ(drive_.Read("F2.TXT"), "a\nb\nc\n");

  // A numbered name that two host files share is refused, not a run-time error.
  drive_.Write("D.TXT", "a\nb\n");
  // Both host names read as G2.TXT in DOS, where case does not count, so the name has no single
  // file to replace.
  drive_.Write("g2.txt", "one");
  drive_.Write("G2.TXT", "two");
  JobSettings.InputName = "C:\\D.TXT";
  JobSettings.OutputName = "C:\\G#.TXT";
  const JobOutcome shared = RunJob();
  EXPECT_EQ(shared.end, JobEnd::kRefused);
  // rfind with position 0 tests for a prefix; the text after it is left open.
  EXPECT_EQ(shared.message.rfind("The output file C:\\G2.TXT names two host files: ", 0), 0u) << shared.message;
  EXPECT_EQ(drive_.Read("g2.txt") + drive_.Read("G2.TXT"), "onetwo");
}

// The run-time error names the file that could not be made, not the one before it.
TEST_F(PassesTest, AFileThatCannotBeMadeIsNamedInTheError) {
  drive_.Write("T.BBS", "*");
  drive_.Write("D.TXT", "a\nb\n");
  // Makes F2.TXT a directory, so the first file succeeds and the second cannot be created.
  drive_.Write("F2.TXT/inside", "a directory");
  JobSettings.RepeatTemplate = true;
  JobSettings.OutputName = "C:\\F#.TXT";
  EXPECT_EXIT(RunJob(), testing::ExitedWithCode(5), "Runtime error 5: .*\\(C:\\\\F2\\.TXT\\)");
}

// Each file replaces its old one whole when it is complete: a write that
// fails in the second file leaves the first new and the second old.
TEST_F(PassesTest, AFailedFileKeepsItsOldVersionAndTheFilesBefore) {
  // Each file is two buffers and one byte long. A failure after three buffers of writes therefore
  // falls inside the second file, with the first complete and the third not begun.
  drive_.Write("T.BBS", "*" + std::string(2 * OutputFile::kBufferSize, 'x'));
  drive_.Write("D.TXT", "a\nb\nc\n");
  drive_.Write("F2.TXT", "old");
  JobSettings.RepeatTemplate = true;
  JobSettings.OutputName = "C:\\F#.TXT";
  // The hook is set inside the statement so that it acts in the child process of EXPECT_EXIT. The
  // parent then reads the files the child left on the drive.
  EXPECT_EXIT((dos::FailWritesAfter(3 * OutputFile::kBufferSize, true), RunJob()), testing::ExitedWithCode(101),
              "Runtime error 101");
  EXPECT_EQ(drive_.Read("F1.TXT"), "a" + std::string(2 * OutputFile::kBufferSize, 'x'));
  EXPECT_EQ(drive_.Read("F2.TXT"), "old");
  EXPECT_FALSE(drive_.Exists("F3.TXT"));
}

TEST_F(PassesTest, NumberedNames) {
  // The run in the file's base name is the one replaced; a # in the directory or extension stays.
  // The number is padded with zeros to the run's length, and one with too many digits, such as
  // 1000 for three, gives an empty name.
  const NumberedName name = FindNumberedName("C:\\L#\\LET###.T#T");
  EXPECT_EQ(name.For(7), "C:\\L#\\LET007.T#T");
  EXPECT_EQ(name.For(999), "C:\\L#\\LET999.T#T");
  EXPECT_EQ(name.For(1000), "");
  EXPECT_EQ(FindNumberedName("C:\\L#\\LET.TXT").digits, 0u);
  EXPECT_EQ(FindNumberedName("##").For(3), "03");
}

}  // namespace
}  // namespace merge
