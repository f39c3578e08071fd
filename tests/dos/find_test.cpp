// Find first / find next: DOS wildcards and attribute masks.
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "dos/attr_store.h"
#include "dos/attributes.h"
#include "dos/entry_ops.h"
#include "dos/errors.h"
#include "dos/fault_hooks.h"
#include "dos/find.h"
#include "support/temp_drive.h"

namespace {

using namespace dos;
using testing_support::DriveTest;

// A pattern without a dot asks for an empty extension, so "*" takes NOEXT but not JOB1.TML. A '?'
// may stand for nothing at the end of a part, as in "AB?" on AB, but in "A?C" on AC it uses up the
// C and the pattern's own C has nothing left to match.
TEST(MatchesPattern, DosWildcardRules) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"*.*", "JOB1.TML", true},  {"*.*", "NOEXT", true},     {"*", "NOEXT", true},
      {"*", "JOB1.TML", false},   {"*.TML", "JOB1.TML", true}, {"*.tml", "JOB1.TML", true},
      {"*.TML", "JOB1.TM", false}, {"A?C", "ABC", true},      {"A?C", "AC", false},
      {"A?C", "ABBC", false},     {"AB?", "AB", true},
      {"J*1.TML", "JOB2.TML", true},  // after '*' nothing of that part counts
      {"JOB1.T*", "JOB1.TXT", true}, {"JOB1.T*", "JOB1", false}, {"????????.???", "ABCDEFGH.XYZ", true},
      {"*.", "NOEXT", true},      {"*.", "A.B", false},       {"*.*", ".", true},
      {"*.*", "..", true},        {"*", "..", true},          {"A*", "..", false},
      {"JOB1.TML", "job1.tml", true}, {"", "A", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesPattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

std::string Found(const std::string& pattern, uint8_t mask, int* first = nullptr,
                  SearchDetail detail = SearchDetail::kFull) {
  DirSearch search;
  SearchRec rec;
  std::string names;
  int rc = search.FindFirst(pattern, mask, &rec, detail);
  if (first != nullptr) *first = rc;
  for (; rc == kOk; rc = search.FindNext(&rec)) names += (names.empty() ? "" : " ") + rec.name;
  EXPECT_EQ(rc, kNoMoreFiles);
  return names;
}

// The hidden and system bits that masks filter on come from each store, and
// from the extended attribute read both ways.
enum class Store { kXattrInDirectory, kXattrByPath, kPerInode };

class FindTest : public DriveTest, public ::testing::WithParamInterface<Store> {
 protected:
  void SetUp() override {
    // Both switches are set before any SetAttributes call below, so the bits land in the store
    // under test.
    UseXattrs(GetParam() != Store::kPerInode);
    UseXattrsAt(GetParam() == Store::kXattrInDirectory);
    drive_.Write("a.txt", "12345");
    drive_.Write("b.tml", "x");
    drive_.Write("noext", "x");
    drive_.Write("h.txt", "x");
    drive_.Write("s.bin", "x");
    drive_.Write("ro.txt", "x");
    drive_.Write("sub/inner.txt", "x");
    ASSERT_EQ(SetAttributes("H.TXT", kAttrHidden), kOk);
    ASSERT_EQ(SetAttributes("S.BIN", kAttrSystem | kAttrArchive), kOk);
    ASSERT_EQ(SetAttributes("RO.TXT", kAttrReadOnly), kOk);
  }
  // The switches are not part of the fixture and would otherwise carry over into later tests.
  void TearDown() override {
    UseXattrs(true);
    UseXattrsAt(true);
  }
};

TEST_P(FindTest, PatternsAndMasks) {
  struct Case {
    const char* pattern;
    uint8_t mask;
    const char* names;
  };
  const Case cases[] = {
      {"*.*", 0, "A.TXT B.TML NOEXT RO.TXT"},
      {"*.*", kAttrArchive, "A.TXT B.TML NOEXT RO.TXT"},
      {"*.*", kAttrHidden, "A.TXT B.TML H.TXT NOEXT RO.TXT"},
      {"*.*", kAttrSystem, "A.TXT B.TML NOEXT RO.TXT S.BIN"},
      {"*.*", kAttrDirectory, "A.TXT B.TML NOEXT RO.TXT SUB"},
      {"*.*", 0x37, "A.TXT B.TML H.TXT NOEXT RO.TXT S.BIN SUB"},
      {"*", kAttrDirectory, "NOEXT SUB"},
      {"*.TXT", kAttrHidden, "A.TXT H.TXT RO.TXT"},
      {"c:\\?.t*", 0, "A.TXT B.TML"},
      {"*.*", kAttrVolume, ""},
      {"SUB\\*.*", kAttrDirectory, ". .. INNER.TXT"},
      {"SUB\\*.*", 0, "INNER.TXT"},
      {"SUB\\..\\SUB\\*", kAttrDirectory, ". .."},
      {"\\SUB", kAttrDirectory, "SUB"},
  };
  // A search for names alone, which trusts the directory read for types, finds the same.
  for (SearchDetail detail : {SearchDetail::kFull, SearchDetail::kNames}) {
    for (const Case& c : cases) {
      EXPECT_EQ(Found(c.pattern, c.mask, nullptr, detail), c.names)
          << c.pattern << " mask " << int(c.mask) << " detail " << int(detail);
    }
  }
}

// Without a stat of each entry, links are still followed (a dangling one is
// left out) and bits another program gives a file after the directory was
// read still count.
TEST_P(FindTest, ANamesOnlySearchFollowsLinksAndSeesBitsSetElsewhere) {
  ASSERT_EQ(symlink("sub", drive_.Host("linkdir").c_str()), 0);
  ASSERT_EQ(symlink("missing", drive_.Host("dangling").c_str()), 0);
  const auto names = [] { return Found("*.*", kAttrDirectory, nullptr, SearchDetail::kNames); };
  EXPECT_EQ(names(), "A.TXT B.TML LINKDIR NOEXT RO.TXT SUB");
  DirSearch search;
  SearchRec rec;
  ASSERT_EQ(search.FindFirst("LINKDIR", kAttrDirectory, &rec, SearchDetail::kNames), kOk);
  EXPECT_EQ(rec.attr, kAttrDirectory);
  ASSERT_EQ(search.FindFirst("A.TXT", 0, &rec, SearchDetail::kNames), kOk);
  EXPECT_EQ(rec.attr, kAttrArchive);
  if (GetParam() == Store::kPerInode) return;
  ASSERT_EQ(setxattr(drive_.Host("a.txt").c_str(), "user.DOSATTRIB", "0x22", 4, 0), 0);
  EXPECT_EQ(names(), "B.TML LINKDIR NOEXT RO.TXT SUB");
}

TEST_P(FindTest, RecordsCarryAttributesSizeAndStamp) {
  DirSearch search;
  SearchRec rec;
  ASSERT_EQ(search.FindFirst("A.TXT", 0, &rec), kOk);
  EXPECT_EQ(rec.name, "A.TXT");
  EXPECT_EQ(rec.attr, kAttrArchive);
  EXPECT_EQ(rec.size, 5u);
  uint32_t stamp = 0;
  ASSERT_EQ(GetStamp("A.TXT", &stamp), kOk);
  EXPECT_EQ(rec.stamp, stamp);
  // This search is left unfinished on purpose. The next FindFirst on the same object must replace
  // it, or FindNext would go on with names from "*.*".
  ASSERT_EQ(search.FindFirst("*.*", kAttrDirectory, &rec), kOk);
  ASSERT_EQ(search.FindFirst("SUB", kAttrDirectory, &rec), kOk);
  EXPECT_EQ(rec.attr, kAttrDirectory);
  EXPECT_EQ(search.FindNext(&rec), kNoMoreFiles);
  // Asking again past the end gives the same answer.
  EXPECT_EQ(search.FindNext(&rec), kNoMoreFiles);
}

TEST_P(FindTest, NoMatchAnswersNoMoreFilesAndAMissingDirectoryPathNotFound) {
  int first = 0;
  // The wide mask leaves the pattern as the only reason for finding nothing.
  EXPECT_EQ(Found("*.XYZ", 0x37, &first), "");
  EXPECT_EQ(first, kNoMoreFiles);
  DirSearch search;
  SearchRec rec;
  EXPECT_EQ(search.FindFirst("NODIR\\*.*", 0, &rec), kPathNotFound);
  EXPECT_EQ(search.FindFirst("A.TXT\\*.*", 0, &rec), kPathNotFound);
  EXPECT_EQ(search.FindFirst("Q:\\*.*", 0, &rec), kPathNotFound);
}

// A directory that may be entered but not read (mode 0111) holds files all
// the same: the search says it cannot look, not that nothing is there.
// Root reads any directory, so the search runs as nobody then.
TEST_F(DriveTest, ADirectoryThatCannotBeReadIsNoEmptyOne) {
  drive_.Write("LOCKED/A.TXT", "x");
  // The search may run as another user, who has to pass through the drive's root to reach LOCKED.
  ASSERT_EQ(chmod(drive_.root().c_str(), 0755), 0);
  ASSERT_EQ(chmod(drive_.Host("LOCKED").c_str(), 0111), 0);
  const auto search = [] {
    // The group goes first, since after setuid the process may no longer change it. Exit code 99
    // makes a failed switch fail the expectation.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(99);
    DirSearch s;
    SearchRec rec;
    std::_Exit(s.FindFirst("C:\\LOCKED\\*.*", kAttrDirectory, &rec));
  };
  // The search runs in a child process, so the given-up user rights and the exit do not touch this
  // one.
  EXPECT_EXIT(search(), testing::ExitedWithCode(kAccessDenied), "");
  ASSERT_EQ(chmod(drive_.Host("LOCKED").c_str(), 0755), 0);  // so that the drive can go
}

// Entries of a directory that may be read but not searched (mode 0444)
// cannot be looked at: a search for names alone leaves them out as the
// full one does, rather than listing what it could not read.
TEST_F(DriveTest, EntriesThatCannotBeLookedAtAreLeftOutByEverySearch) {
  drive_.Write("NOSEARCH/A.TXT", "x");
  ASSERT_EQ(chmod(drive_.root().c_str(), 0755), 0);
  ASSERT_EQ(chmod(drive_.Host("NOSEARCH").c_str(), 0444), 0);
  const auto search = [](SearchDetail detail) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(99);
    DirSearch s;
    SearchRec rec;
    std::_Exit(s.FindFirst("C:\\NOSEARCH\\*.*", 0, &rec, detail));
  };
  EXPECT_EXIT(search(SearchDetail::kFull), testing::ExitedWithCode(kNoMoreFiles), "");
  EXPECT_EXIT(search(SearchDetail::kNames), testing::ExitedWithCode(kNoMoreFiles), "");
  ASSERT_EQ(chmod(drive_.Host("NOSEARCH").c_str(), 0755), 0);  // so that the drive can go
}

// Byte order over whole names: past the eighth byte, shorter first, CP437
// letters above 127 after ASCII ("\x90" is É).
TEST_F(DriveTest, ListingsComeInNameOrder) {
  // Written out of order, so the expected list cannot come from the order of creation.
  for (const char* name : {"\xc3\x89.txt", "abcdefgh.txz", "B", "abcdefgh", "abcdefgh.txa", "abcdefg", "a"}) {
    drive_.Write(name, "x");
  }
  EXPECT_EQ(Found("*.*", 0), "A ABCDEFG ABCDEFGH ABCDEFGH.TXA ABCDEFGH.TXZ B \x90.TXT");
}

// The result becomes the last part of the test name, where gtest accepts only letters, digits and
// underscores, and no duplicates.
std::string StoreName(const ::testing::TestParamInfo<Store>& info) {
  switch (info.param) {
    case Store::kXattrInDirectory: return "XattrInDirectory";
    case Store::kXattrByPath: return "XattrByPath";
    case Store::kPerInode: return "PerInode";
  }
  return "";
}

// Runs each FindTest case once per store, with the same expected results for all three.
INSTANTIATE_TEST_SUITE_P(Stores, FindTest,
                         ::testing::Values(Store::kXattrInDirectory, Store::kXattrByPath, Store::kPerInode),
                         StoreName);

}  // namespace
