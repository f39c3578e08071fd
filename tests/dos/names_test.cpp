// Long host names under 8.3 aliases, and case-insensitive resolution.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "dos/errors.h"
#include "dos/file.h"
#include "dos/find.h"
#include "dos/path.h"
#include "support/temp_drive.h"

namespace {

using testing_support::DriveTest;

std::vector<std::string> Listing(const std::string& pattern) {
  std::vector<std::string> names;
  dos::DirSearch search;
  dos::SearchRec rec;
  for (int rc = search.FindFirst(pattern, dos::kAttrDirectory, &rec); rc == dos::kOk; rc = search.FindNext(&rec)) {
    names.push_back(rec.name);
  }
  return names;
}

TEST_F(DriveTest, LongNamesGetNumberedAliasesThatResolveBack) {
  struct Case {
    const char* host;
    const char* alias;
  };
  const Case cases[] = {
      {"Quarterly report.txt", "QUARTE~1.TXT"},  {"Quarterly summary.txt", "QUARTE~2.TXT"},
      {"my.long.name.html", "MYLONG~1.HTM"},     {"report.text", "REPORT~1.TEX"},
      {"a b", "AB~1"},                           {"\xE6\x97\xA5\xE6\x9C\xAC.txt", "__~1.TXT"},
      {"tabs+plus.c", "TABS_P~1.C"},             {"Long Directory", "LONGDI~1"},
  };
  for (const Case& c : cases) drive_.Write(c.host, "x");
  drive_.Write(".profile", "hidden");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(dos::DosNameOf(drive_.root(), c.host), c.alias);
    const dos::HostPath back = dos::ToHost(std::string("C:\\") + c.alias);
    EXPECT_TRUE(back.exists);
    EXPECT_EQ(back.host, drive_.Host(c.host));
  }
  EXPECT_EQ(dos::DosNameOf(drive_.root(), ".profile"), "");
  EXPECT_EQ(Listing("*.*"), (std::vector<std::string>{"AB~1", "LONGDI~1", "MYLONG~1.HTM", "QUARTE~1.TXT",
                                                      "QUARTE~2.TXT", "REPORT~1.TEX", "TABS_P~1.C", "__~1.TXT"}));
}

TEST_F(DriveTest, AliasNumbersFollowTheHighestInUseAndCutTheBaseForWideNumbers) {
  drive_.Write("QUARTE~4.TXT", "an 8.3 name that looks like an alias");
  for (int i = 0; i < 7; ++i) drive_.Write("Quarterly " + std::to_string(i) + ".txt", "x");
  EXPECT_EQ(dos::DosNameOf(drive_.root(), "Quarterly 0.txt"), "QUARTE~5.TXT");
  EXPECT_EQ(dos::DosNameOf(drive_.root(), "Quarterly 4.txt"), "QUARTE~9.TXT");
  EXPECT_EQ(dos::DosNameOf(drive_.root(), "Quarterly 5.txt"), "QUART~10.TXT");
  EXPECT_EQ(dos::ToHost("QUART~11.TXT").host, drive_.Host("Quarterly 6.txt"));
}

// A name chosen from one listing must still mean that file after the host
// directory changed: a new long name sorting first takes no alias from it.
TEST_F(DriveTest, AnAliasKeepsItsFileWhileOtherNamesComeAndGo) {
  drive_.Write("Quarterly report.txt", "report");
  drive_.Write("Quarterly summary.txt", "summary");
  EXPECT_EQ(Listing("QUARTE*.*"), (std::vector<std::string>{"QUARTE~1.TXT", "QUARTE~2.TXT"}));

  drive_.Write("Quarterly appendix.txt", "appendix");
  std::filesystem::remove(drive_.Host("Quarterly summary.txt"));
  drive_.Write("Quarterly tables.txt", "tables");
  EXPECT_EQ(dos::ToHost("QUARTE~1.TXT").host, drive_.Host("Quarterly report.txt"));
  EXPECT_EQ(dos::DosNameOf(drive_.root(), "Quarterly appendix.txt"), "QUARTE~3.TXT");
  EXPECT_EQ(dos::DosNameOf(drive_.root(), "Quarterly tables.txt"), "QUARTE~4.TXT");
  EXPECT_FALSE(dos::ToHost("QUARTE~2.TXT").exists);  // gone with its file, handed to no other

  drive_.Write("Quarterly summary.txt", "back");
  EXPECT_EQ(Listing("QUARTE*.*"),
            (std::vector<std::string>{"QUARTE~1.TXT", "QUARTE~2.TXT", "QUARTE~3.TXT", "QUARTE~4.TXT"}));
  EXPECT_EQ(dos::ToHost("QUARTE~2.TXT").host, drive_.Host("Quarterly summary.txt"));
}

TEST_F(DriveTest, SpellingsOfOneUpperCaseNameShareItInSortedOrder) {
  drive_.Write("README.TXT", "upper");
  drive_.Write("readme.txt", "lower");
  drive_.Write("caf\xC3\xA9.txt", "accented");  // CP437 130 upper-cases to E
  EXPECT_EQ(dos::DosNameOf(drive_.root(), "README.TXT"), "README.TXT");
  EXPECT_EQ(dos::DosNameOf(drive_.root(), "readme.txt"), "README~1.TXT");
  EXPECT_EQ(dos::DosNameOf(drive_.root(), "caf\xC3\xA9.txt"), "CAFE.TXT");
  EXPECT_EQ(dos::ToHost("Cafe.txt").host, drive_.Host("caf\xC3\xA9.txt"));
  EXPECT_EQ(dos::ToHost("README~1.TXT").host, drive_.Host("readme.txt"));
}

TEST_F(DriveTest, MixedCaseHostNamesResolveAndAreReusedOnCreate) {
  drive_.Write("Data/Sub/Report.Txt", "old");
  EXPECT_EQ(dos::ToHost("C:\\DATA\\SUB\\REPORT.TXT").host, drive_.Host("Data/Sub/Report.Txt"));
  EXPECT_EQ(dos::ToHost("c:\\data\\sub\\report.txt").host, drive_.Host("Data/Sub/Report.Txt"));

  dos::File file;
  ASSERT_EQ(file.Create("C:\\DATA\\SUB\\REPORT.TXT"), dos::kOk);
  ASSERT_EQ(file.Write("new", 3), dos::kOk);
  ASSERT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(drive_.Read("Data/Sub/Report.Txt"), "new");
  EXPECT_FALSE(drive_.Exists("Data/Sub/REPORT.TXT"));

  // A new file keeps the name as the caller spelled it.
  ASSERT_EQ(file.Create("C:\\DATA\\SUB\\NewOne.txt"), dos::kOk);
  ASSERT_EQ(file.Close(), dos::kOk);
  EXPECT_TRUE(drive_.Exists("Data/Sub/NewOne.txt"));
  EXPECT_EQ(Listing("C:\\DATA\\SUB\\*.*"), (std::vector<std::string>{".", "..", "NEWONE.TXT", "REPORT.TXT"}));
}

TEST_F(DriveTest, DotNamesAreNotListedButStillResolveExactly) {
  drive_.Write(".config/x", "x");
  drive_.Write("shown", "x");
  EXPECT_EQ(Listing("*.*"), std::vector<std::string>{"SHOWN"});
  EXPECT_TRUE(dos::ToHost("C:\\.config\\x").exists);
}

}  // namespace
