/*
 * Tests the help file reader from the inside out: unpacking nibbles, parsing unpacked text into
 * pages, lines, runs and references, then opening whole images, first from memory and at the end
 * from a test drive. BuildHelp lays out an image by hand from a list of TopicSpec, and GoodFile is
 * the sound image that most file tests open or damage. The same image is the yardstick for
 * WriteHelpImage, so a change of layout must be made in both. The damage tests patch it at fixed
 * positions, which hold only while the topics' names and the index keep their sizes.
 */
#include "helpfile/help_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "dos/errors.h"
#include "helpfile/help_pack.h"
#include "helpfile/help_writer.h"
#include "support/temp_drive.h"

namespace {

using helpfile::HelpFile;
using helpfile::HelpTopic;

// A topic's number is its place in the list, counted from 1, so an absent topic still needs an
// entry to keep the later numbers right.
struct TopicSpec {
  bool present = true;
  std::string name;  // empty: no name
  std::string text;  // unpacked, end code included by the caller
};

// Low byte first. Bits above the 16th are dropped, so a 32-bit value has to be written as two
// words, the low one first.
void PutWord(std::string* out, uint32_t v) {
  *out += static_cast<char>(v & 0xFF);
  *out += static_cast<char>(v >> 8 & 0xFF);
}

// Every byte as a literal (nibble 15, low half, high half), so the file
// needs no packing table.
std::string PackLiterals(const std::string& text) {
  // 'Z' is 0x5A and becomes the three nibbles 15, 10, 5.
  std::vector<uint8_t> nibbles;
  for (char c : text) {
    nibbles.insert(nibbles.end(), {15, static_cast<uint8_t>(c & 0x0F),
                                   static_cast<uint8_t>(static_cast<uint8_t>(c) >> 4)});
  }
  // An odd number of characters leaves half a byte over. The filler 15 opens a literal that never
  // gets its halves, so it unpacks to nothing; any other filler would add a character from the
  // table.
  if (nibbles.size() % 2 != 0) nibbles.push_back(15);
  std::string packed;
  for (size_t i = 0; i < nibbles.size(); i += 2) {
    // The earlier nibble goes into the low half: 15 then 10 gives 0xAF.
    packed += static_cast<char>(nibbles[i] | nibbles[i + 1] << 4);
  }
  return packed;
}

// The image is a 34-byte header, one name offset a topic, the name block, the index, a six-byte
// entry a topic (offset, then packed length) and the packed texts.
std::string BuildHelp(const std::vector<TopicSpec>& topics, const std::vector<uint16_t>& index,
                      bool scrolling = false) {
  std::string names, offsets, packed, table;
  size_t largest = 0;
  for (const TopicSpec& t : topics) {
    std::string p = PackLiterals(t.text);
    // Literals take three nibbles a character, so the packed text is longer than the plain one: 14
    // characters pack into 21 bytes. The reader refuses a packed length above this field, so it
    // must cover both sizes.
    largest = std::max({largest, p.size(), t.text.size()});
    if (t.name.empty()) {
      // 0xFFFF marks a topic without a name; other values count from the start of the name block.
      PutWord(&offsets, 0xFFFF);
    } else {
      PutWord(&offsets, static_cast<uint32_t>(names.size()));
      // A name is a length byte and its characters, all with their bits inverted: the length 5 of
      // "Intro" is stored as 0xFA.
      names += static_cast<char>(~t.name.size());
      for (char c : t.name) names += static_cast<char>(~c);
    }
  }
  std::string out = "OPH1";
  PutWord(&out, static_cast<uint32_t>(topics.size()));
  PutWord(&out, static_cast<uint32_t>(largest));
  PutWord(&out, static_cast<uint32_t>(index.size()));
  PutWord(&out, static_cast<uint32_t>(names.size()));
  // The length is given because the literal starts with a zero byte, which would otherwise end it
  // at once. The second and third bytes are the name width, 10, and the preferred width, 61.
  out += std::string("\0\x0A\x3D", 3);
  out += static_cast<char>(scrolling ? 1 : 0);
  PutWord(&out, 40);
  out += std::string(16, '\0');
  out += offsets + names;
  for (uint16_t n : index) PutWord(&out, n);
  // Text offsets count from the start of the file, so the table still to be written has to be
  // added in before the first entry is made.
  size_t textAt = out.size() + 6 * topics.size();
  for (const TopicSpec& t : topics) {
    std::string p = PackLiterals(t.text);
    // An offset of all ones marks an absent topic. For a present one, packed holds just the texts
    // of the topics before it, so its size is the distance from textAt.
    uint32_t offset = t.present ? static_cast<uint32_t>(textAt + packed.size()) : 0xFFFFFFFFu;
    PutWord(&out, offset & 0xFFFF);
    PutWord(&out, offset >> 16);
    PutWord(&out, t.present ? static_cast<uint32_t>(p.size()) : 0);
    if (t.present) packed += p;
  }
  return out + packed;
}

// Drops emphasis and references, so tests of the layout compare text alone.
std::string Visible(const helpfile::HelpLine& line) {
  std::string text;
  for (const helpfile::HelpRun& run : line.runs) text += run.text;
  return text;
}

std::vector<std::string> PageLines(const helpfile::HelpPage& page) {
  std::vector<std::string> lines;
  for (const helpfile::HelpLine& line : page.lines) lines.push_back(Visible(line));
  return lines;
}

// --- unpacking -------------------------------------------------------------

TEST(UnpackHelpText, NibblesLowHalfFirstAndLiterals) {
  std::array<uint8_t, 16> table{};
  table[0] = 'a';
  table[1] = 'b';
  table[14] = ' ';
  // a b | 14 then literal 'Z' (0x5A: low A, high 5) | end on a lone 15.
  std::string packed = {'\x10', '\xFE', '\x5A', '\xF0'};
  EXPECT_EQ(helpfile::UnpackHelpText(packed, table, 100), "ab Za");
  // The limit counts unpacked characters: output stops after the third, before the literal.
  EXPECT_EQ(helpfile::UnpackHelpText(packed, table, 3), "ab ");
  // A literal cut off by the packed length gives nothing.
  EXPECT_EQ(helpfile::UnpackHelpText(std::string{'\x10', '\xAF'}, table, 100), "ab");
  EXPECT_EQ(helpfile::UnpackHelpText("", table, 100), "");
}

// --- text layout -----------------------------------------------------------

TEST(ParseHelpText, LineEndsEndCodeAndPlainCharacters) {
  // The length is spelt out so that the bytes after the zero reach the parser and are seen to be
  // dropped. Two line ends in a row give an empty line, and "last" counts as a line though no line
  // end follows it.
  HelpTopic t = helpfile::ParseHelpText(std::string("one\rtwo\x0B\xFF\r\rlast\0hidden", 23), false);
  ASSERT_EQ(t.pages.size(), 1u);
  EXPECT_EQ(PageLines(t.pages[0]), (std::vector<std::string>{"one", "two\x0B\xFF", "", "last"}));
  // No text at all still gives one empty page.
  HelpTopic empty = helpfile::ParseHelpText("", false);
  ASSERT_EQ(empty.pages.size(), 1u);
  EXPECT_TRUE(empty.pages[0].lines.empty());
}

// The literals are broken up because "\x01b" would be read as the single character 0x1B: a hex
// escape runs on over letters up to f.
TEST(ParseHelpText, EmphasisNestsFourDeepAndTheInnermostCodeSwitchesOff) {
  // 1 on, 2 on, 1 again is not the innermost: a third level; then off in turn.
  // Inside four levels a fifth code is ignored.
  std::string text = "a\x01" "b\x02" "c\x01" "d\x01" "e\x02" "f\x01" "g"
                     "\x01\x02\x03\x01\x02" "h\x01\x03\x02\x01" "i";
  HelpTopic t = helpfile::ParseHelpText(text, true);
  std::vector<std::pair<std::string, int>> runs;
  // Before "h" the codes 1, 2, 3, 1 fill the four levels and the 2 is ignored, so "h" shows 1, not
  // 2. Then 1, 3, 2, 1 close the levels from the innermost out, and "i" is plain.
  for (const auto& run : t.pages[0].lines[0].runs) runs.emplace_back(run.text, run.emphasis);
  EXPECT_EQ(runs, (std::vector<std::pair<std::string, int>>{
                      {"a", 0}, {"b", 1}, {"c", 2}, {"d", 1}, {"e", 2}, {"f", 1}, {"g", 0},
                      {"h", 1}, {"i", 0}}));
}

// The open codes belong to the text, not to a line: "two" is still at 3 until the second code 3
// switches it off.
TEST(ParseHelpText, EmphasisCarriesAcrossLineEnds) {
  HelpTopic t = helpfile::ParseHelpText("\x03one\rtwo\x03three", true);
  EXPECT_EQ(t.pages[0].lines[1].runs[0].emphasis, 3);
  EXPECT_EQ(t.pages[0].lines[1].runs[1].emphasis, 0);
}

TEST(ParseHelpText, CrossReferencesRecordTargetAndPlace) {
  // Code 4 is followed by a two-byte target, low byte first, so 0x0A 0x00 is topic 10. Code 5
  // switches the reference colour on and off. The length 13 keeps the zero byte in the text.
  std::string text = std::string("line\rSee \x04\x0A\x00\x05", 13) + "Job\rSettings\x05 ok\x05plain\x05";
  HelpTopic t = helpfile::ParseHelpText(text, true);
  ASSERT_EQ(t.references.size(), 1u);
  EXPECT_EQ(t.references[0].topic, 10);
  EXPECT_EQ(t.references[0].line, 1u);
  // Lines and columns count from 0, and the codes take no column: "See " fills columns 0 to 3.
  EXPECT_EQ(t.references[0].column, 4u);
  const auto& first = t.pages[0].lines[1].runs;
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].text, "Job");
  // A run holds an index into the topic's references, not a topic number; -1 means none.
  EXPECT_EQ(first[1].reference, 0);
  EXPECT_TRUE(first[1].xrefColor);
  // The reference goes on across the line end; a colour switch without a
  // target before it is coloured but not selectable.
  const auto& second = t.pages[0].lines[2].runs;
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0].reference, 0);
  EXPECT_EQ(second[1].reference, -1);
  EXPECT_FALSE(second[1].xrefColor);
  EXPECT_EQ(second[2].text, "plain");
  EXPECT_TRUE(second[2].xrefColor);
  EXPECT_EQ(second[2].reference, -1);
}

TEST(ParseHelpText, OnlyFiftyReferencesAreSelectable) {
  std::string text;
  // Targets 4, 5, 12 and 13 have the same bytes as codes for references, page breaks and line
  // ends. They must be taken as targets, or the lines would no longer match the numbers.
  for (int i = 1; i <= 52; ++i) text += std::string("\x04") + char(i) + '\0' + "\x05x\x05\r";
  HelpTopic t = helpfile::ParseHelpText(text, true);
  ASSERT_EQ(t.references.size(), 50u);
  EXPECT_EQ(t.references[49].topic, 50);
  // The 52nd reference: its text and colour stay, but it has no entry to select.
  const helpfile::HelpRun& shown = t.pages[0].lines[51].runs[0];
  EXPECT_EQ(shown.text, "x");
  EXPECT_TRUE(shown.xrefColor);
  EXPECT_EQ(shown.reference, -1);
}

TEST(ParseHelpText, CrossReferenceCutOffEndsTheText) {
  // Just one of the target's two bytes is there. The text before the code is kept, and no
  // half-read target is recorded.
  HelpTopic t = helpfile::ParseHelpText(std::string("See \x04\x07", 6), true);
  EXPECT_TRUE(t.references.empty());
  EXPECT_EQ(PageLines(t.pages[0]), std::vector<std::string>{"See "});
}

// The page break at the very end opens no further page, and in scrolling help no further line.
TEST(ParseHelpText, PageBreaksMakePagesInPlainHelpAndLineEndsInScrolling) {
  std::string text = "one\x0ctwo\rthree\x0c";
  HelpTopic plain = helpfile::ParseHelpText(text, false);
  ASSERT_EQ(plain.pages.size(), 2u);
  EXPECT_EQ(PageLines(plain.pages[0]), std::vector<std::string>{"one"});
  EXPECT_EQ(PageLines(plain.pages[1]), (std::vector<std::string>{"two", "three"}));
  HelpTopic scrolling = helpfile::ParseHelpText(text, true);
  ASSERT_EQ(scrolling.pages.size(), 1u);
  EXPECT_EQ(PageLines(scrolling.pages[0]), (std::vector<std::string>{"one", "two", "three"}));
}

TEST(ParseHelpText, PlainHelpShowsAtMostTwentyPages) {
  std::string text;
  for (int i = 1; i <= 22; ++i) {
    // The length 7 carries the zero byte of target 1 and the page break that ends each page.
    text += "p" + std::to_string(i) + std::string("\x04\x01\x00\x05r\x05\x0c", 7);
  }
  HelpTopic t = helpfile::ParseHelpText(text, false);
  ASSERT_EQ(t.pages.size(), 20u);
  EXPECT_EQ(Visible(t.pages[19].lines[0]), "p20r");
  EXPECT_EQ(t.references.size(), 20u);  // none from the pages not shown
  EXPECT_EQ(t.references[19].page, 19u);
}

// --- the file ----------------------------------------------------------------

std::vector<TopicSpec> GoodTopics() {
  // The four topics cover a reference to another topic, a plain named topic, an absent one and a
  // present one without a name. The lengths count the zero that ends each text.
  return {
      {true, "Intro", std::string("See \x04\x02\x00\x05Two\x05.\r", 14) + std::string(1, '\0')},
      {true, "Second", std::string("Second\rtopic\r\0", 14)},
      {false, "", ""},
      {true, "", std::string("No name\r\0", 9)},
  };
}

std::string GoodFile() { return BuildHelp(GoodTopics(), {1, 2, 4}); }

TEST(HelpFile, OpensAGoodFileAndLoadsItsTopics) {
  HelpFile file;
  ASSERT_EQ(file.OpenBytes(GoodFile()), 0);
  const helpfile::HelpHeader& h = file.Header();
  EXPECT_EQ(h.highestTopic, 4);
  EXPECT_EQ(h.indexEntries, 3);
  EXPECT_EQ(h.nameWidth, 10);
  EXPECT_EQ(h.preferredWidth, 61);
  EXPECT_FALSE(h.scrolling);
  EXPECT_EQ(h.longestLine, 40);
  EXPECT_EQ(file.TopicName(1), "Intro");
  EXPECT_EQ(file.TopicName(2), "Second");
  EXPECT_EQ(file.TopicName(4), "");
  EXPECT_EQ(file.Index(), (std::vector<uint16_t>{1, 2, 4}));

  ASSERT_EQ(file.LoadTopic(1), 0);
  EXPECT_EQ(file.CurrentTopic().number, 1);
  EXPECT_EQ(file.CurrentTopic().name, "Intro");
  ASSERT_EQ(file.CurrentTopic().references.size(), 1u);
  EXPECT_EQ(file.CurrentTopic().references[0].topic, 2);
  // The end code right after the line end adds no empty line.
  EXPECT_EQ(PageLines(file.CurrentTopic().pages[0]), std::vector<std::string>{"See Two."});
}

// The writer lays out the same bytes as the layout spelt out by hand above,
// and the reader gives back what it was given.
TEST(WriteHelpImage, WritesTheLayoutTheReaderReads) {
  helpfile::HelpContents contents;
  size_t largest = 0;
  for (const TopicSpec& t : GoodTopics()) {
    const std::string packed = PackLiterals(t.text);
    // The same rule as in BuildHelp; a different size here would make the byte comparison below
    // fail in the header.
    largest = std::max({largest, packed.size(), t.text.size()});
    contents.names.push_back(t.name.empty() ? std::nullopt : std::optional<std::string>(t.name));
    contents.packedTexts.push_back(t.present ? std::optional<std::string>(packed) : std::nullopt);
  }
  contents.index = {1, 2, 4};
  contents.header.largestTopicSize = static_cast<uint16_t>(largest);
  contents.header.nameWidth = 10;
  contents.header.preferredWidth = 61;
  contents.header.longestLine = 40;
  const std::string bytes = helpfile::WriteHelpImage(contents);
  // The scrolling flag and packing table are not set above, so their defaults have to come out as
  // the zeros that BuildHelp writes.
  EXPECT_EQ(bytes, GoodFile());
  HelpFile file;
  ASSERT_EQ(file.OpenBytes(bytes), 0);
  EXPECT_EQ(file.TopicName(2), "Second");
  EXPECT_FALSE(file.HasTopic(3));
  std::string text;
  ASSERT_EQ(file.UnpackTopic(4, &text), 0);
  // UnpackTopic returns the text before parsing, end code included. Its 9 characters make 27
  // nibbles, so this also passes over the filler nibble.
  EXPECT_EQ(text, GoodTopics()[3].text);
}

TEST(HelpFile, MissingTopicsGiveTheirStatusAndKeepTheCurrentTopic) {
  HelpFile file;
  ASSERT_EQ(file.OpenBytes(GoodFile()), 0);
  ASSERT_EQ(file.LoadTopic(2), 0);
  // Below the first number, absent, one past the highest, and the largest value a topic number can
  // have.
  for (uint16_t n : {0, 3, 5, 65535}) {
    EXPECT_EQ(file.LoadTopic(n), helpfile::kHelpNoTopic) << n;
    EXPECT_EQ(file.CurrentTopic().number, 2) << n;
  }
}

TEST(HelpFile, IndexKeepsOnlyEntriesOfPresentTopics) {
  HelpFile file;
  ASSERT_EQ(file.OpenBytes(BuildHelp(GoodTopics(), {4, 0, 3, 9, 1})), 0);
  // The header keeps the count stored in the file, while Index() holds the entries that are left,
  // in the file's order.
  EXPECT_EQ(file.Header().indexEntries, 5);
  EXPECT_EQ(file.Index(), (std::vector<uint16_t>{4, 1}));
}

// Positions in the good file (four topics, names "Intro" and "Second").
constexpr size_t kNameOffsets = 34;
// The offsets start right after the header, two bytes for each of four topics: 34 + 8 = 42.
constexpr size_t kNameBlock = kNameOffsets + 2 * 4;
// Each name takes its length byte too, so 6 for "Intro" and 7 for "Second": 42 + 13 = 55.
constexpr size_t kIndex = kNameBlock + 6 + 7;
// Three index entries of two bytes: 55 + 6 = 61. The table's 24 bytes then put the first packed
// text at 85.
constexpr size_t kTable = kIndex + 2 * 3;

void SetWord(std::string* b, size_t at, uint16_t v) {
  (*b)[at] = static_cast<char>(v & 0xFF);
  (*b)[at + 1] = static_cast<char>(v >> 8);
}
void SetLong(std::string* b, size_t at, uint32_t v) {
  SetWord(b, at, v & 0xFFFF);
  SetWord(b, at + 2, v >> 16);
}

struct Damage {
  const char* what;
  std::function<void(std::string*)> apply;
  int openStatus;
  // Looked at just when openStatus is 0; the cases that fail to open leave it at 0.
  int topicStatus;  // LoadTopic(1) after a good open
};

TEST(HelpFile, DamagedFilesGiveAStatusOrWhatIsSound) {
  // Topic 1 packs into 23 bytes, which several cases rest on. The offset 0xFFFFFFFE plus 23 is 21
  // in 32 bits and would seem to lie inside the file. A largest size of 3 is below 23, so the load
  // is refused. An offset of 0 or a length of 0 stays within the file: the topic loads, whatever
  // its text.
  const std::vector<Damage> cases = {
      {"wrong identifier", [](std::string* b) { (*b)[3] = '2'; }, helpfile::kHelpBadIdentifier, 0},
      {"shorter than the header", [](std::string* b) { b->resize(33); }, dos::kDiskReadError, 0},
      {"empty", [](std::string* b) { b->clear(); }, dos::kDiskReadError, 0},
      {"largest topic too big for memory", [](std::string* b) { SetWord(b, 6, 0xFFFF); },
       helpfile::kHelpNoMemory, 0},
      {"tables cut off", [](std::string* b) { b->resize(kTable + 10); }, dos::kDiskReadError, 0},
      {"65535 topics", [](std::string* b) { SetWord(b, 4, 0xFFFF); }, dos::kDiskReadError, 0},
      {"no topics", [](std::string* b) { SetWord(b, 4, 0); }, 0, helpfile::kHelpNoTopic},
      {"name block past the end", [](std::string* b) { SetWord(b, 10, 0xFFF0); },
       dos::kDiskReadError, 0},
      {"index past the end", [](std::string* b) { SetWord(b, 8, 0xFFFF); }, dos::kDiskReadError,
       0},
      {"name offset past the block", [](std::string* b) { SetWord(b, kNameOffsets, 400); }, 0, 0},
      {"name longer than the block", [](std::string* b) { (*b)[kNameBlock + 6] = '\x80'; }, 0, 0},
      {"text offset past the end", [](std::string* b) { SetLong(b, kTable, 0x10000); }, 0,
       dos::kDiskReadError},
      {"text offset that wraps", [](std::string* b) { SetLong(b, kTable, 0xFFFFFFFE); }, 0,
       dos::kDiskReadError},
      {"packed length past the end", [](std::string* b) { SetWord(b, kTable + 4, 0xF000); }, 0,
       dos::kDiskReadError},
      {"packed length over the buffer", [](std::string* b) { SetWord(b, 6, 3); }, 0,
       helpfile::kHelpNoMemory},
      {"reference cut off", [](std::string* b) { SetWord(b, kTable + 4, 9); }, 0, 0},
      {"packed length 0", [](std::string* b) { SetWord(b, kTable + 4, 0); }, 0, 0},
      {"text offset into the header", [](std::string* b) { SetLong(b, kTable, 0); }, 0, 0},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    // A fresh image for each case, so that damage does not add up.
    std::string bytes = GoodFile();
    d.apply(&bytes);
    HelpFile file;
    // An ASSERT leaves the whole test, so a wrong status here also skips the cases after it.
    ASSERT_EQ(file.OpenBytes(bytes), d.openStatus);
    if (d.openStatus != 0) continue;
    EXPECT_EQ(file.LoadTopic(1), d.topicStatus);
    // Whatever is left must be safe to walk.
    for (uint32_t n = 0; n <= file.Header().highestTopic + 1u; ++n) {
      file.TopicName(static_cast<uint16_t>(n));
      if (file.LoadTopic(static_cast<uint16_t>(n)) == 0) {
        // A successful load promises at least one page, even for a text of length 0, so callers
        // may use pages[0] unchecked.
        ASSERT_FALSE(file.CurrentTopic().pages.empty());
      }
    }
  }
}

TEST(HelpFile, DamagedPartsShowWhatIsSound) {
  std::string bytes = GoodFile();
  // The 6 steps over "Intro" and its length byte. 0x80 inverted is 0x7F, far more than the 6
  // characters left in the block.
  bytes[kNameBlock + 6] = '\x80';  // "Second" claims 127 characters
  // 9 bytes are 18 nibbles, or six literals: "See ", the code 4 and the target's low byte.
  SetWord(&bytes, kTable + 4, 9);      // topic 1 ends inside its reference target
  HelpFile file;
  ASSERT_EQ(file.OpenBytes(bytes), 0);
  EXPECT_EQ(file.TopicName(1), "Intro");
  EXPECT_EQ(file.TopicName(2), "");
  ASSERT_EQ(file.LoadTopic(1), 0);
  EXPECT_TRUE(file.CurrentTopic().references.empty());
  EXPECT_EQ(PageLines(file.CurrentTopic().pages[0]), std::vector<std::string>{"See "});
}

TEST(HelpFile, ScrollingFlagIsAnyNonZeroByte) {
  std::string bytes = GoodFile();
  // The flag is the last byte before the longest-line word. BuildHelp writes 1, so this tries
  // another value, and one that is negative where char is signed.
  bytes[15] = '\xFF';
  HelpFile file;
  ASSERT_EQ(file.OpenBytes(bytes), 0);
  EXPECT_TRUE(file.Header().scrolling);
}

// --- through the DOS layer ---------------------------------------------------

class HelpFileOnDisk : public testing_support::DriveTest {};

TEST_F(HelpFileOnDisk, OpensThroughTheDosLayer) {
  drive_.Write("TAMLET.HLP", GoodFile());
  HelpFile file;
  // The file was written in capitals; a DOS name finds it in either case.
  ASSERT_EQ(file.Open("C:\\tamlet.hlp"), 0);
  EXPECT_EQ(file.TopicName(2), "Second");

  EXPECT_EQ(file.Open("C:\\NONE.HLP"), dos::kFileNotFound);
  // All but the identifier is sound, so nothing else can cause the refusal.
  drive_.Write("BAD.HLP", "OPH2" + GoodFile().substr(4));
  EXPECT_EQ(file.Open("C:\\BAD.HLP"), helpfile::kHelpBadIdentifier);
  // The identifier is right but 30 bytes of the header are absent, so this is a read error, not a
  // wrong identifier.
  drive_.Write("SHORT.HLP", "OPH1");
  EXPECT_EQ(file.Open("C:\\SHORT.HLP"), dos::kDiskReadError);
}

}  // namespace
