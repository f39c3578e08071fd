#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "helpc/compile_help.h"
#include "helpc/help_dump.h"
#include "helpfile/help_file.h"

namespace {

std::string Compile(const std::string& source) {
  helpc::Diagnostics diagnostics;
  std::string bytes;
  EXPECT_TRUE(helpc::CompileHelp(source, &bytes, &diagnostics));
  for (const auto& d : diagnostics) ADD_FAILURE() << d.line << ": " << d.message;
  return bytes;
}

std::string Dump(const std::string& bytes) {
  helpfile::HelpFile file;
  EXPECT_EQ(file.OpenBytes(bytes), 0);
  std::ostringstream source;
  helpc::DumpHelpFile(file, source);
  return source.str();
}

// Besides the ordinary markup: codes the markup cannot pair (an emphasis
// left open, a fifth level), a reference to a topic that is not there, a
// reference whose target eats the end code, odd bytes, blanks at line ends,
// names that must be escaped or cannot serve as targets.
const char* kEveryFeature = R"(.kind plain
.width 0
.wrap 24
.index Start
.index 12
.index 2

.topic 1 Start
Words {1 that {2 wrap} over} lines, [[Second]] and [[12|a reference by number]].
|  kept  as  typed, {3 with a blank at the end\x20
|and more}, escapes \\ \{ \} \[ \] | \x9B\x0B\xFF
|\x01open and \x02\x03\x01\x02\x01 too deep
|dangling \x04\x07\x00\x05ref\x05 and \x05colour\x05
|[[2|text with \| and \]] inside]]
.page
|
|after an empty line
.page
.page
|no line end\

.topic 2 Second
|Back to [[1|the start]]{1 .}

.topic 12 42
|A name of digits.

.topic 13 \x20Blank\\edge\x20

.topic 14 Twin
|[[14]]
.topic 15 Twin
|\x04
)";

TEST(HelpDump, DumpCompilesToTheSameBytes) {
  std::string bytes = Compile(kEveryFeature);
  std::string dumped = Dump(bytes);
  EXPECT_EQ(Compile(dumped), bytes) << dumped;
  // Targets read best by name when the name is unambiguous.
  EXPECT_NE(dumped.find("[[Second]]"), std::string::npos);
  EXPECT_NE(dumped.find("[[12|a reference by number]]"), std::string::npos);
  EXPECT_NE(dumped.find(".index Start\n"), std::string::npos);
  EXPECT_NE(dumped.find(".topic 13 \\x20Blank\\\\edge\\x20\n"), std::string::npos);
}

TEST(HelpDump, ShippedHelpSourceSurvivesDumpAndCompile) {
  std::ifstream in(std::string(TAMLET_SOURCE_DIR) + "/help/tamlet", std::ios::binary);
  ASSERT_TRUE(in);
  std::stringstream source;
  source << in.rdbuf();
  std::string bytes = Compile(source.str());
  EXPECT_EQ(Compile(Dump(bytes)), bytes);
}

}  // namespace
