#include "app/options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLine, HelpWords) {
  for (const char* word : {"/H", "/h", "/HELP", "/help", "/Help", "/?", "?", "-h", "--help", "--HELP"}) {
    EXPECT_TRUE(IsHelpRequest(word)) << word;
  }
  for (const char* word : {"job1", "/HELPME", "h", "help", "/", "-", "", "/h "}) {
    EXPECT_FALSE(IsHelpRequest(word)) << word;
  }
}

TEST(CommandLine, ArgumentsAreTheBlankSeparatedWords) {
  struct Case {
    std::vector<const char*> argv;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{"tamlet"}, {}},
      {{"tamlet", "job1", "job2"}, {"job1", "job2"}},
      {{"tamlet", ""}, {}},                                    // not the current directory's name
      {{"tamlet", "  job1   job2 ", " "}, {"job1", "job2"}},  // no quoting
      {{"tamlet", "pr\xC3\xBC" "f"}, {"pr\x81" "f"}},            // UTF-8 into code page 437
  };
  for (const Case& c : cases) {
    std::vector<char*> argv;
    for (const char* a : c.argv) argv.push_back(const_cast<char*>(a));
    EXPECT_EQ(Arguments(static_cast<int>(argv.size()), argv.data()), c.expected)
        << c.argv.size();
  }
}

}  // namespace
}  // namespace app
