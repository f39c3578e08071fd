/*
 * Checks the spellings IsHelpRequest accepts, in several letter cases, and near misses it refuses,
 * such as "/h " with a trailing blank.
 */
#include "app/command_line.h"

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

}  // namespace
}  // namespace app
