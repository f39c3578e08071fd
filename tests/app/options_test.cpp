/*
 * Runs ReadCommandLine on argument lists and checks the action, the job names and the option
 * values it answers. Read puts a program name in front, as main would get it, so a test's first
 * word is the parser's first argument. Dash options, slash words and job names share one list, and
 * the tests fix which reading wins.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

CommandLine Read(std::vector<const char*> words) {
  words.insert(words.begin(), "tamlet");
  return ReadCommandLine(static_cast<int>(words.size()), const_cast<char**>(words.data()));
}

TEST(CommandLine, HelpWords) {
  // "/h " counts here, though IsHelpRequest itself refuses the trailing blank.
  for (const char* word : {"/H", "/h", "/HELP", "/help", "/Help", "/?", "?", "-h", "-H", "--help", "--HELP", "/h "}) {
    EXPECT_EQ(Read({word, "job1"}).action, CommandLine::Action::kHelp) << word;
  }
  // The DOS words only as the first argument; elsewhere they are job names.
  for (const char* word : {"/HELPME", "h", "help", "/"}) {
    EXPECT_EQ(Read({word}).action, CommandLine::Action::kJobs) << word;
  }
  EXPECT_EQ(Read({"job1", "/h"}).jobs, (std::vector<std::string>{"job1", "/h"}));
}

TEST(CommandLine, JobNamesAreTheBlankSeparatedWords) {
  struct Case {
    std::vector<const char*> argv;
    std::vector<std::string> expected;
  };
  // The literals are split after \xBC and \x81 because the f that follows would be read as another
  // hex digit.
  const Case cases[] = {
      {{"job1", "job2"}, {"job1", "job2"}},
      {{""}, {}},                                    // not the current directory's name
      {{"  job1   job2 ", " "}, {"job1", "job2"}},  // no quoting
      {{"pr\xC3\xBC" "f"}, {"pr\x81" "f"}},            // UTF-8 into code page 437
      {{"--", "-x", "a b"}, {"-x", "a", "b"}},        // after "--", words beginning with '-' too
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.argv).jobs, c.expected) << c.argv.size();
  EXPECT_EQ(Read({""}).action, CommandLine::Action::kMenu);
}

TEST(CommandLine, OptionValuesAreWholeArguments) {
  // -kt is two options in one word: k is a flag and t takes the next argument. In -o- the value is
  // the attached dash.
  const CommandLine line = Read({"-kt", "my template.txt", "--data=in put", "-o-", "--set", "PreFileCode=a b",
                                 "job", "--strict", "--check", "--log"});
  EXPECT_EQ(line.action, CommandLine::Action::kJobs);
  EXPECT_TRUE(line.keepGoing && line.strict && line.check && line.log);
  EXPECT_EQ(line.templatePath, "my template.txt");
  EXPECT_EQ(line.dataPath, "in put");
  EXPECT_EQ(line.outputPath, "-");
  EXPECT_EQ(line.settings, (std::vector<std::string>{"PreFileCode=a b"}));
  EXPECT_EQ(line.jobs, (std::vector<std::string>{"job"}));
}

}  // namespace
}  // namespace app
