// The help file that the build compiles from help/tamlet.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "helpfile/help_file.h"
#include "support/temp_drive.h"

namespace {

// Each test starts with the built help file copied to the test's own drive and opened there by its
// DOS path. An ASSERT that fails in SetUp keeps the test's body from running, so the tests may
// count on an open file.
class TamletHelp : public testing_support::DriveTest {
 protected:
  void SetUp() override {
    std::ifstream in(std::string(TAMLET_BINARY_DIR) + "/TAMLET.HLP", std::ios::binary);
    ASSERT_TRUE(in) << "TAMLET.HLP is built with the help compiler";
    std::stringstream bytes;
    bytes << in.rdbuf();
    drive_.Write("TAMLET.HLP", bytes.str());
    ASSERT_EQ(file_.Open("C:\\TAMLET.HLP"), 0);
  }
  helpfile::HelpFile file_;
};

TEST_F(TamletHelp, HasTheTopicsTheScreensAskFor) {
  // Loading and naming are checked apart, since a topic without a name still loads.
  for (uint16_t topic : {10, 11, 13, 14, 15}) {
    EXPECT_EQ(file_.LoadTopic(topic), 0) << topic;
    EXPECT_FALSE(file_.TopicName(topic).empty()) << topic;
  }
  EXPECT_EQ(file_.TopicName(1), "Main Menu");
  ASSERT_FALSE(file_.Index().empty());
  EXPECT_EQ(file_.Index().front(), 1);
}

TEST_F(TamletHelp, FitsTheWindow) {
  const helpfile::HelpHeader& h = file_.Header();
  EXPECT_TRUE(h.scrolling);
  EXPECT_LE(h.longestLine, 61);
  // The counter is wider than a topic number: a 16-bit one would wrap to 0 after 65535 and the
  // loop could not end at that limit.
  for (uint32_t n = 1; n <= h.highestTopic; ++n) {
    EXPECT_LE(file_.TopicName(static_cast<uint16_t>(n)).size(), 58u) << n;  // the title's room
  }
}

// Runs are joined with nothing between them, so a message that changes emphasis half way is still
// found. Lines end in '\n', so a message broken over two lines is not.
std::string TopicText(const helpfile::HelpTopic& topic) {
  std::string text;
  for (const helpfile::HelpPage& page : topic.pages) {
    for (const helpfile::HelpLine& line : page.lines) {
      for (const helpfile::HelpRun& run : line.runs) text += run.text;
      text += '\n';
    }
  }
  return text;
}

// The log is the only trace of a batch run: its topic shows every line the
// program can write there.
TEST_F(TamletHelp, TheActivityLogTopicShowsEveryMessageOfTheLog) {
  // TopicText reads the current topic, so the load must come first.
  ASSERT_EQ(file_.LoadTopic(25), 0);
  ASSERT_EQ(file_.CurrentTopic().name, "Activity Log");
  const std::string text = TopicText(file_.CurrentTopic());
  for (const char* message : {"Tamlet Process Started.", "Tamlet Process Completed.",
                              "The background file ... does not exist!",
                              "The input file ... does not exist!",
                              "The output file ... is the same as the background file!",
                              "The output file ... is the same as the input file!",
                              "The output file ... is the same as the activity log!",
                              "The output file ... is the same as the configuration file!",
                              "Command line filename does not exist: ..."}) {
    EXPECT_NE(text.find(message), std::string::npos) << message;
  }
}

TEST_F(TamletHelp, EveryIndexEntryAndCrossReferenceLoads) {
  std::set<uint16_t> present;
  for (uint32_t n = 1; n <= file_.Header().highestTopic; ++n) {
    if (file_.HasTopic(static_cast<uint16_t>(n))) present.insert(static_cast<uint16_t>(n));
  }
  // HelpFile drops index entries of absent topics itself, so this comparison catches present
  // topics that the index leaves out. A set hides order and duplicates.
  std::set<uint16_t> listed(file_.Index().begin(), file_.Index().end());
  EXPECT_EQ(listed, present) << "every topic is in the index";
  for (uint16_t topic : present) {
    ASSERT_EQ(file_.LoadTopic(topic), 0) << topic;
    // A copy, because the LoadTopic calls in the loop below replace the current topic while its
    // references are still being walked.
    helpfile::HelpTopic shown = file_.CurrentTopic();
    EXPECT_FALSE(shown.references.empty()) << "topic " << topic << " leads nowhere";
    for (const helpfile::HelpReference& ref : shown.references) {
      EXPECT_EQ(file_.LoadTopic(ref.topic), 0) << "topic " << topic << " refers to " << ref.topic;
    }
  }
}

}  // namespace
