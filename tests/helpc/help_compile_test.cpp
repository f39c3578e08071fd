#include <gtest/gtest.h>

#include <chrono>

#include "helpc/compile_help.h"
#include "helpc/help_source.h"
#include "helpc/help_writer.h"
#include "helpfile/help_pack.h"
#include "helpfile/help_file.h"

namespace {

using helpc::Diagnostics;
using namespace std::string_literals;

std::string Compile(const std::string& source, Diagnostics* diagnostics) {
  std::string bytes;
  EXPECT_TRUE(helpc::CompileHelp(source, &bytes, diagnostics));
  return bytes;
}

helpfile::HelpFile Open(const std::string& bytes) {
  helpfile::HelpFile file;
  EXPECT_EQ(file.OpenBytes(bytes), 0);
  return file;
}

std::vector<std::string> Lines(const helpfile::HelpPage& page) {
  std::vector<std::string> lines;
  for (const helpfile::HelpLine& line : page.lines) {
    std::string text;
    for (const helpfile::HelpRun& run : line.runs) text += run.text;
    lines.push_back(text);
  }
  return lines;
}

const char* kFeatures = R"(; every feature of the source
.kind plain
.width 70
.wrap 30
.index Start
.index 3

.topic 1 Start
See [[Second]], [[3|the third one]] and {1 bold {2 nested {3 deep}} text}.

  - a list item that wraps onto
    a second line here
|  verbatim   kept \{x\} \x41\
| joined

.page

Page two.

.topic 2 Second
Back to [[Start]].

.topic 3
|Numbered.

.topic 5 Fifth \x9Bname
)";

TEST(HelpCompiler, CompilesEveryFeatureOfTheSource) {
  Diagnostics diagnostics;
  helpfile::HelpFile file = Open(Compile(kFeatures, &diagnostics));
  EXPECT_TRUE(diagnostics.empty());
  const helpfile::HelpHeader& h = file.Header();
  EXPECT_EQ(h.highestTopic, 5);
  EXPECT_FALSE(h.scrolling);
  EXPECT_EQ(h.preferredWidth, 70);
  EXPECT_EQ(h.nameWidth, 11);
  EXPECT_EQ(h.longestLine, 30);
  EXPECT_EQ(file.Index(), (std::vector<uint16_t>{1, 3}));
  EXPECT_EQ(file.TopicName(3), "");
  EXPECT_EQ(file.TopicName(5), "Fifth \x9B" "name");
  EXPECT_EQ(file.LoadTopic(4), helpfile::kHelpNoTopic);

  ASSERT_EQ(file.LoadTopic(1), 0);
  const helpfile::HelpTopic& t = file.CurrentTopic();
  ASSERT_EQ(t.pages.size(), 2u);
  EXPECT_EQ(Lines(t.pages[0]), (std::vector<std::string>{
                                   "See Second, the third one and",
                                   "bold nested deep text.",
                                   "",
                                   "  - a list item that wraps",
                                   "    onto a second line here",
                                   "  verbatim   kept {x} A joined",
                               }));
  EXPECT_EQ(Lines(t.pages[1]), std::vector<std::string>{"Page two."});
  ASSERT_EQ(t.references.size(), 2u);
  EXPECT_EQ(t.references[0].topic, 2);
  EXPECT_EQ(t.references[0].column, 4u);
  EXPECT_EQ(t.references[1].topic, 3);
  EXPECT_EQ(t.references[1].column, 12u);
  std::vector<std::pair<std::string, int>> runs;
  for (const auto& run : t.pages[0].lines[1].runs) runs.emplace_back(run.text, run.emphasis);
  EXPECT_EQ(runs, (std::vector<std::pair<std::string, int>>{
                      {"bold ", 1}, {"nested ", 2}, {"deep", 3}, {" text", 1}, {".", 0}}));

  // The text buffer holds the largest topic, end code included.
  size_t largest = 0;
  for (uint16_t n : {1, 2, 3, 5}) {
    std::string text;
    ASSERT_EQ(file.UnpackTopic(n, &text), 0);
    EXPECT_EQ(text.back(), '\0');
    largest = std::max(largest, text.size());
  }
  EXPECT_EQ(h.largestTopicSize, largest);
}

TEST(HelpCompiler, ScrollingHelpAndDefaults) {
  Diagnostics diagnostics;
  helpfile::HelpFile file =
      Open(Compile(".kind scrolling\n.topic 1 A\nx\n.page\ny\n", &diagnostics));
  EXPECT_TRUE(file.Header().scrolling);
  EXPECT_EQ(file.Header().preferredWidth, 61);
  EXPECT_TRUE(file.Index().empty());
  ASSERT_EQ(file.LoadTopic(1), 0);
  EXPECT_EQ(Lines(file.CurrentTopic().pages[0]), (std::vector<std::string>{"x", "y"}));
}

TEST(HelpCompiler, DefaultWrapIsFiftyNineColumns) {
  std::string words;
  for (int i = 0; i < 30; ++i) words += "word ";
  Diagnostics diagnostics;
  helpfile::HelpFile file = Open(Compile(".topic 1 A\n" + words + "\n", &diagnostics));
  ASSERT_EQ(file.LoadTopic(1), 0);
  for (const std::string& line : Lines(file.CurrentTopic().pages[0])) {
    EXPECT_LE(line.size(), 59u);
  }
  EXPECT_EQ(Lines(file.CurrentTopic().pages[0])[0].size(), 59u);  // 12 words minus a blank
}

struct BadSource {
  std::string source;
  int line;
  const char* message;
};

TEST(HelpCompiler, BadSourceGivesMessagesWithLineNumbers) {
  const std::vector<BadSource> cases = {
      {"stray text\n.topic 1 A\n", 1, "text before the first .topic"},
      {".topic 0 A\n", 1, ".topic needs a topic number from 1 to 65535"},
      {".topic 65536 A\n", 1, ".topic needs a topic number"},
      {".topic 1 A\n.topic 1 B\n", 2, "topic 1 is already defined on line 1"},
      {".topic 1 A\nsee [[Nowhere]]\n", 2, "no topic is named \"Nowhere\""},
      {".topic 1 A\n\nsee [[9]]\n", 3, "topic 9 is not defined"},
      {".topic 1 A\n[[2]]\n.topic 2\n", 2, "topic 2 has no name: write [[2|text]]"},
      {".topic 1 A\n[[1|]]\n", 2, "cross-reference without visible text"},
      {".topic 1 A\n[[1|open\nstill open\n", 2, "cross-reference not closed with ]]"},
      {".topic 1 A\n[[1|{1 x}]]\n", 2, "cannot stand inside a cross-reference"},
      {".topic 1 A\n{4 x}\n", 2, "'{' must be followed by 1, 2 or 3"},
      {".topic 1 A\n{1 a {1 b}}\n", 2, "{1 directly inside {1"},
      {".topic 1 A\n{1 {2 {3 {1\n{2 x}}}}}\n", 3, "emphasis nested more than 4 deep"},
      {".topic 1 A\na}\n", 2, "'}' closes no emphasis"},
      {".topic 1 A\nfine\n{2 never closed\n.topic 2 B\n", 3, "{2 is not closed by the end"},
      {".topic 1 A\nbad \\x4\n", 2, "incomplete escape"},
      {".topic 1 A\ncaf\xC3\xA9\n", 2, "character above 127: write it as \\xHH"},
      {".topic 1 A\n|a\tb\n", 2, "tab in a verbatim line"},
      {".topic 1 A\n.bogus\n", 2, "unknown directive .bogus"},
      {".kind fancy\n.topic 1 A\n", 1, ".kind must be plain or scrolling"},
      {".topic 1 A\n.kind plain\n", 2, ".kind must come before the first .topic"},
      {".wrap 0\n.topic 1 A\n", 1, ".wrap needs a width from 1 to 255"},
      {".width 300\n.topic 1 A\n", 1, ".width needs a window width"},
      {".index Nowhere\n.topic 1 A\n", 1, ".index: no topic is named"},
      {".topic 1 A\n.page x\n", 2, ".page takes no arguments"},
      {".topic 1 Twin\n.topic 2 Twin\n.topic 3 C\n[[Twin]]\n", 4,
       "topics 1 and 2 are both named \"Twin\": refer to one by number"},
      {".topic 1 Bad \\x\n", 1, "incomplete escape in the topic name"},
      // The end code would cut the topic short however it is written; the
      // same byte as a reference's target is no end code.
      {".topic 1 A\n|\\x04\\x00\\x00 fine\n|cut \\x00 here\n", 3, "the end code \\x00 would cut"},
      {".topic 1 A\nfine\nand cut \\\0 here\n"s, 2, "the end code \\x00 would cut"},
      {".topic 1 A\n\n|[[2]]\n.topic 2 B\\x00\n", 3, "the end code \\x00 would cut"},
      {".topic 1 A\nraw \0\n"s, 2, "NUL character: it is the end code"},
  };
  for (const BadSource& c : cases) {
    SCOPED_TRACE(c.source);
    Diagnostics diagnostics;
    std::string bytes;
    EXPECT_FALSE(helpc::CompileHelp(c.source, &bytes, &diagnostics));
    ASSERT_FALSE(diagnostics.empty());
    EXPECT_EQ(diagnostics[0].line, c.line);
    EXPECT_FALSE(diagnostics[0].warning);
    EXPECT_NE(diagnostics[0].message.find(c.message), std::string::npos)
        << diagnostics[0].message;
  }
}

TEST(HelpCompiler, ACharacterTypedInUtf8GetsOneMessage) {
  Diagnostics diagnostics;
  std::string bytes;
  EXPECT_FALSE(helpc::CompileHelp(".topic 1 A\ncaf\xC3\xA9 \xE2\x82\xAC\n", &bytes, &diagnostics));
  EXPECT_EQ(diagnostics.size(), 2u);
}

TEST(HelpCompiler, LongNamesAndTopicsBeyondTheFormatAreErrors) {
  Diagnostics names;
  std::string bytes;
  EXPECT_FALSE(helpc::CompileHelp(".topic 1 " + std::string(128, 'n') + "\n", &bytes, &names));
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].message, "topic name longer than 127 characters");

  std::string huge = ".topic 1 A\n.topic 7 Big\n";
  for (int i = 0; i < 700; ++i) huge += "|" + std::string(100, 'a' + i % 26) + "\n";
  Diagnostics size;
  EXPECT_FALSE(helpc::CompileHelp(huge, &bytes, &size));
  ASSERT_EQ(size.size(), 1u);
  EXPECT_EQ(size[0].line, 2);
  EXPECT_NE(size[0].message.find("at most 65520"), std::string::npos);
}

// Filling costs the length of the paragraph, not its square: 80 000 source
// lines took three quarters of a minute when every character's source line
// was looked up from the start.
TEST(HelpCompiler, ALongParagraphIsFilledInLinearTime) {
  std::string source = ".topic 1 A\n";
  for (int i = 0; i < 80000; ++i) source += "word word\n";
  source += "{1 [[2]]\n.topic 2 B\n";
  Diagnostics diagnostics;
  auto start = std::chrono::steady_clock::now();
  helpc::HelpDocument document = helpc::ParseHelpSource(source, &diagnostics);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  ASSERT_EQ(document.topics.size(), 2u);
  EXPECT_EQ(std::count(document.topics[0].text.begin(), document.topics[0].text.end(), '\r'),
            160000 / 12 + 1);  // twelve words fill 59 columns
  // Messages still name the line the markup stands on.
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].line, 80002);
}

// Topics that each fit the reader's buffer can still add up to a file the
// help window refuses to open: that is an error, not a help file.
TEST(HelpCompiler, AHelpFileTheWindowWouldRefuseIsAnError) {
  std::string text;
  for (int i = 0; text.size() < 43000; ++i) text += static_cast<char>(32 + i % 200);
  helpc::HelpDocument document;
  for (uint16_t n = 1; n <= 1100; ++n) document.topics.push_back({n, false, "", text, n});
  Diagnostics diagnostics;
  std::string bytes;
  EXPECT_FALSE(helpc::WriteHelpFile(document, &bytes, &diagnostics));
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].message,
            "the help file would be larger than 64 MB, the most the help window opens");
  EXPECT_EQ(bytes, "");
}

TEST(HelpCompiler, WarnsAboutReferencesAndPagesThatCannotBeShown) {
  std::string source = ".topic 1 A\n";
  for (int i = 0; i < 51; ++i) source += "[[1|x]]\n.page\n";
  Diagnostics diagnostics;
  helpfile::HelpFile file = Open(Compile(source, &diagnostics));
  ASSERT_EQ(diagnostics.size(), 2u);
  EXPECT_TRUE(diagnostics[0].warning && diagnostics[1].warning);
  EXPECT_EQ(diagnostics[0].line, 1);
  EXPECT_NE(diagnostics[0].message.find("51 cross-references"), std::string::npos);
  EXPECT_NE(diagnostics[1].message.find("52 pages"), std::string::npos);
  ASSERT_EQ(file.LoadTopic(1), 0);
  EXPECT_EQ(file.CurrentTopic().pages.size(), 20u);
}

TEST(HelpPacking, TableHoldsTheFifteenMostFrequentBytes) {
  helpfile::PackingTable small = helpfile::ChoosePackingTable({"ccbbba", "a"});
  EXPECT_EQ(std::string(small.begin(), small.begin() + 4), std::string("bac\0", 4));
  helpfile::PackingTable table = helpfile::ChoosePackingTable({"abcdefghijklmnopqrstuvwxyz", "zyx"});
  EXPECT_EQ(std::string(table.begin(), table.begin() + 15), "xyzabcdefghijkl");
  EXPECT_EQ(table[15], 0);
}

TEST(HelpPacking, PackedTextUnpacksToTheSameBytes) {
  std::string text = "Plain text, rare \x01\xFF\x0D bytes and the end\0";
  text += std::string("\0\0", 2);
  for (const std::string& t : {text, std::string("a"), std::string("\xFF"), std::string()}) {
    helpfile::PackingTable table = helpfile::ChoosePackingTable({t});
    std::string packed = helpfile::PackHelpText(t, table);
    EXPECT_EQ(helpfile::UnpackHelpText(packed, table, 1000), t);
  }
  // Frequent bytes take one nibble, the others three.
  helpfile::PackingTable table = helpfile::ChoosePackingTable({"aaaa"});
  EXPECT_EQ(helpfile::PackHelpText("aaaa", table).size(), 2u);
  EXPECT_EQ(helpfile::PackHelpText("b", table).size(), 2u);
}

}  // namespace
