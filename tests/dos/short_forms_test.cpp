// The hashed short names at scale: every entry of a large directory has a
// name of its own that stays, collisions do not come in families, and a
// create never lands on a file that only looks like the name.
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "dos/attributes.h"
#include "dos/dir_index.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/find.h"
#include "dos/names.h"
#include "dos/path.h"
#include "support/temp_drive.h"

namespace {

using testing_support::DriveTest;

std::string Numbered(const char* format, int n) {
  char name[80];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

std::vector<std::string> CameraNames(int count, int from = 0) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(Numbered("IMG_20240101_%06d.jpeg", from + i));
  return names;
}

std::vector<std::string> InvoiceNames(int count) {
  const char* companies[] = {"Acme", "Globex", "Initech", "Umbrella Corp", "Hooli"};
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    names.push_back(std::string("Invoice ") + companies[i % 5] + Numbered(" %05d.pdf", i / 5));
  }
  return names;
}

// Random host names, none twice and none a case twin of another.
std::vector<std::string> RandomNames(int count, unsigned seed, std::unordered_set<std::string>* upper) {
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ._-~";
  std::mt19937 random(seed);
  std::vector<std::string> names;
  while (static_cast<int>(names.size()) < count) {
    std::string name(1 + random() % 30, ' ');
    for (char& c : name) c = kChars[random() % (sizeof kChars - 1)];
    if (name[0] == '.' || !upper->insert(dos::UpperCase(name)).second) continue;
    names.push_back(name);
  }
  return names;
}

std::string Opens(const std::string& dosName) {
  const dos::HostPath path = dos::ToHost(dosName);
  return path.error == dos::kOk && path.exists ? path.host : "";
}

TEST(ShortForms, EveryEntryOfALargeDirectoryHasANameOfItsOwnThatStays) {
  std::unordered_set<std::string> randomUpper;
  const struct {
    const char* what;
    std::vector<std::string> names;
  } cases[] = {
      {"camera", CameraNames(100000)},
      {"invoice", InvoiceNames(100000)},
      {"random", RandomNames(100000, 7, &randomUpper)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dos::DirectoryIndex index;
    index.Build(c.names);
    std::vector<std::string> shown(c.names.size());
    std::unordered_set<std::string> listed;
    int unnamed = 0, wrong = 0;
    for (size_t i = 0; i < c.names.size(); ++i) {
      shown[i] = index.ShownName("/", static_cast<int>(i));
      unnamed += shown[i].empty();
      wrong += !shown[i].empty() && (index.Claimant(shown[i]) != static_cast<int>(i) || !listed.insert(shown[i]).second);
    }
    EXPECT_EQ(unnamed, 0);
    EXPECT_EQ(wrong, 0);
    // All it keeps, the host names and the tables of names and of host names made.
    EXPECT_EQ(index.EntryOf(c.names.back()), static_cast<int>(c.names.size() - 1));
    EXPECT_LE(index.Bytes(), 120 * c.names.size());
    // Further neighbours: random names, and more of the directory's own kind.
    std::unordered_set<std::string> upper = randomUpper;
    for (const std::string& name : c.names) upper.insert(dos::UpperCase(name));
    std::vector<std::string> more = RandomNames(500, 11, &upper);
    for (const std::string& name : CameraNames(500, 500000)) more.push_back(name);
    for (const std::string& name : more) index.Add(name);
    int kept = 0;
    for (size_t i = 0; i < shown.size(); ++i) kept += index.Claimant(shown[i]) == static_cast<int>(i);
    EXPECT_GE(kept * 10000LL, 9999LL * static_cast<long long>(shown.size()));
  }
}

// Two names that share their ~1 form share nothing else: not their ~2, not
// the ~1 of their neighbours with another extension.
TEST(ShortForms, CollisionsComeAlone) {
  ASSERT_EQ(dos::HashedForm("collide 5917.txt", 1), dos::HashedForm("collide 6632.txt", 1));
  EXPECT_NE(dos::HashedForm("collide 5917.txt", 2), dos::HashedForm("collide 6632.txt", 2));
  EXPECT_NE(dos::HashedForm("collide 5917.out", 1).substr(0, 8), dos::HashedForm("collide 6632.out", 1).substr(0, 8));
}

std::vector<std::string> Listing(const std::string& pattern) {
  std::vector<std::string> names;
  dos::DirSearch search;
  dos::SearchRec rec;
  for (int rc = search.FindFirst(pattern, 0, &rec); rc == dos::kOk; rc = search.FindNext(&rec)) names.push_back(rec.name);
  return names;
}

// "collide 592928.txt" shares its ~1 with one neighbour and its ~2 with another.
TEST_F(DriveTest, AnEntryWhoseFirstFormsAreSharedTakesAFurtherOne) {
  for (const char* host : {"collide 592928.txt", "collide 997843.txt", "collide 758255.txt"}) drive_.Write(host, host);
  EXPECT_EQ(dos::DosNameOf(drive_.root(), "collide 592928.txt"), "CS20E4~3.TXT");
  std::set<std::string> reached;
  for (const std::string& name : Listing("*.*")) reached.insert(Opens(name));
  EXPECT_EQ(reached, (std::set<std::string>{drive_.Host("collide 592928.txt"), drive_.Host("collide 997843.txt"),
                                           drive_.Host("collide 758255.txt")}));
}

// A host name that is itself a valid 8.3 name, even one of the hashed
// shape, answers to that name only: a create of one of its hashed forms
// makes a new file.
TEST_F(DriveTest, APlainHostNameAnswersToItsOwnNameOnly) {
  for (const char* host : {"IM9006~2.JPE", "report.txt"}) {
    SCOPED_TRACE(host);
    drive_.Write(host, "old");
    const std::string form = dos::HashedForm(host, 1);
    EXPECT_EQ(Opens(form), "");
    dos::File file;
    ASSERT_EQ(file.Create(form), dos::kOk);
    ASSERT_EQ(file.Write("new", 3), dos::kOk);
    ASSERT_EQ(file.Close(), dos::kOk);
    EXPECT_EQ(drive_.Read(host), "old");
    EXPECT_EQ(drive_.Read(form), "new");
  }
}

// A directory of camera names copied by its listing into one that holds
// files named like short names: every file arrives, none that was there changes.
TEST_F(DriveTest, CopyingByTheListingChangesNoFileThatWasThere) {
  const std::vector<std::string> camera = CameraNames(3000);
  for (const std::string& host : camera) drive_.Write("SRC/" + host, host);
  std::vector<std::string> there;
  for (const std::string& host : CameraNames(3000, 100000)) there.push_back(dos::HashedForm(host, 1 + host.size() % 2));
  for (const std::string& name : there) drive_.Write("DEST/" + name, "was there");
  const std::vector<std::string> listed = Listing("C:\\SRC\\*.*");
  ASSERT_EQ(listed.size(), camera.size());
  for (const std::string& name : listed) {
    dos::File in, out;
    ASSERT_EQ(in.OpenRead("C:\\SRC\\" + name), dos::kOk) << name;
    char buffer[64];
    size_t got = 0;
    ASSERT_EQ(in.Read(buffer, sizeof buffer, &got), dos::kOk);
    ASSERT_EQ(out.Create("C:\\DEST\\" + name), dos::kOk) << name;
    ASSERT_EQ(out.Write(buffer, got), dos::kOk);
    ASSERT_EQ(out.Close(), dos::kOk);
  }
  int changed = 0;
  for (const std::string& name : there) changed += drive_.Read("DEST/" + name) != "was there";
  EXPECT_EQ(changed, 0);
  std::set<std::string> copied;
  for (const std::string& name : listed) copied.insert(drive_.Read("DEST/" + name));
  EXPECT_EQ(copied.size(), camera.size());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(drive_.Host("DEST")), {}), 6000);
}

}  // namespace
