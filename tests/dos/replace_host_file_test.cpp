// Replacing host files: links keep their place, special files keep their
// nodes, a failure keeps the old file, and no temporary is left behind.
#include "dos/fault_hooks.h"
#include "dos/replace_host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "dos/host_fs.h"
#include "support/temp_drive.h"

namespace {

namespace fs = std::filesystem;
using testing_support::DriveTest;

// A directory iterator promises no order, so the names are sorted to let callers compare a whole
// listing at once. Names that begin with a dot are listed too, so a leftover temporary shows up as
// an extra entry.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// symlink_status looks at the link itself; plain status would follow it and report the target, so
// a link would never be seen as one.
bool IsLink(const std::string& path) { return fs::is_symlink(fs::symlink_status(path)); }

class ReplaceHostFileTest : public DriveTest {
 protected:
  // The fault is set through a free function and not held by the fixture, so it could outlive a
  // test that stops early at a failed ASSERT. Resetting it here keeps it out of the tests that
  // follow.
  void TearDown() override { dos::FailWritesAfter(-1); }
};

TEST_F(ReplaceHostFileTest, ThroughLinksTheTargetIsReplacedAndTheLinksKept) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> links;  // link -> what it names
    const char* written;                                     // the path replaced
    const char* target;                                      // the file that gets the contents
  };
  // A relative link is read from the directory that holds it: "sub/rel" names "../real/rel.txt",
  // which from sub leads to real/rel.txt. In the chain, both links must still be there afterwards,
  // and only the file at the end changes.
  const Case cases[] = {
      {"one link", {{"one", "real/one.txt"}}, "one", "real/one.txt"},
      {"a chain", {{"chain", "hop"}, {"hop", "real/chain.txt"}}, "chain", "real/chain.txt"},
      {"relative in another directory", {{"sub/rel", "../real/rel.txt"}}, "sub/rel", "real/rel.txt"},
      {"dangling: the file it names is made", {{"dangling", "real/new.txt"}}, "dangling", "real/new.txt"},
  };
  fs::create_directories(drive_.Host("sub"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // rfind with position 0 matches only at the start, so this is a prefix test. The dangling case
    // skips writing the target, which leaves the replacement to create it.
    const bool dangling = std::string(c.what).rfind("dangling", 0) == 0;
    if (!dangling) drive_.Write(c.target, "old");
    fs::create_directories(drive_.Host("real"));
    for (const auto& [link, to] : c.links) fs::create_symlink(to, drive_.Host(link));
    ASSERT_EQ(dos::ReplaceHostFile(drive_.Host(c.written), "new"), 0);
    EXPECT_EQ(drive_.Read(c.target), "new");
    for (const auto& [link, to] : c.links) {
      EXPECT_TRUE(IsLink(drive_.Host(link))) << link;
      EXPECT_EQ(fs::read_symlink(drive_.Host(link)), to);
    }
  }
  EXPECT_EQ(Names(drive_.Host("real")),
            (std::vector<std::string>{"chain.txt", "new.txt", "one.txt", "rel.txt"}));  // no temporaries
}

TEST_F(ReplaceHostFileTest, ALinkLoopAndADirectoryAreRefused) {
  fs::create_symlink("b", drive_.Host("a"));
  fs::create_symlink("a", drive_.Host("b"));
  EXPECT_EQ(dos::ReplaceHostFile(drive_.Host("a"), "x"), ELOOP);
  fs::create_directories(drive_.Host("dir"));
  EXPECT_EQ(dos::ReplaceHostFile(drive_.Host("dir"), "x"), EISDIR);
  EXPECT_EQ(dos::ReplaceHostFile(drive_.Host("missing/x"), "x"), ENOENT);
  // None of the three refusals may leave a temporary behind, nor create the directory "missing" on
  // the way to its error.
  EXPECT_EQ(Names(drive_.root()), (std::vector<std::string>{"a", "b", "dir"}));
}

TEST_F(ReplaceHostFileTest, SpecialFilesAreWrittenInPlaceNeverRenamedOver) {
  const std::string fifo = drive_.Host("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  // Nobody reads it: an error at once, not a wait.
  EXPECT_EQ(dos::ReplaceHostFile(fifo, "lost"), ENXIO);
  // Without O_NONBLOCK this open would wait for a writer, and the writer only comes on a later
  // line of the same thread.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(dos::ReplaceHostFile(fifo, "through the pipe"), 0);
  char got[64] = {};
  // "through the pipe" is 16 bytes long. One byte of the zeroed buffer is held back so that the
  // text stays terminated for the string comparison.
  EXPECT_EQ(read(reader, got, sizeof got - 1), 16);
  EXPECT_STREQ(got, "through the pipe");
  close(reader);
  EXPECT_TRUE(fs::is_fifo(fifo));

  // A scratch node of the null device, made here rather than aimed at the real one.
  const std::string device = drive_.Host("null");
  // Skipping returns from the test here, so without the right to make nodes only the pipe checks
  // above have run.
  if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "mknod needs root";
  EXPECT_EQ(dos::ReplaceHostFile(device, "vanishes"), 0);
  EXPECT_TRUE(fs::is_character_file(device));
  // The link is relative to its own directory and so leads to the scratch node, not to the
  // system's null device.
  fs::create_symlink("null", drive_.Host("to-null"));
  EXPECT_EQ(dos::ReplaceHostFile(drive_.Host("to-null"), "vanishes"), 0);
  EXPECT_TRUE(fs::is_character_file(device));
  EXPECT_TRUE(IsLink(drive_.Host("to-null")));
  EXPECT_EQ(Names(drive_.root()), (std::vector<std::string>{"fifo", "null", "to-null"}));
}

TEST_F(ReplaceHostFileTest, KeepsTheModeAndAFailureKeepsTheOldFile) {
  drive_.Write("script", "old");
  // 0751 is not a mode a newly created file would normally get, so finding it afterwards shows
  // that it was carried over from the old file.
  chmod(drive_.Host("script").c_str(), 0751);
  drive_.Write(".tamlet-AAAAAA", "a user's file of a temporary's form");
  ASSERT_EQ(dos::ReplaceHostFile(drive_.Host("script"), "new"), 0);
  struct stat st;
  ASSERT_EQ(stat(drive_.Host("script").c_str(), &st), 0);
  // The mask drops the file type bits from st_mode and keeps the permissions with the set-id and
  // sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0751u);
  EXPECT_EQ(drive_.Read("script"), "new");

  dos::FailWritesAfter(1);
  EXPECT_EQ(dos::ReplaceHostFile(drive_.Host("script"), "newer"), ENOSPC);
  // Turned off again before the hook case, so that the EPERM expected there can come only from the
  // hook.
  dos::FailWritesAfter(-1);
  EXPECT_EQ(drive_.Read("script"), "new");
  EXPECT_EQ(drive_.Read(".tamlet-AAAAAA"), "a user's file of a temporary's form");
  EXPECT_EQ(Names(drive_.root()), (std::vector<std::string>{".tamlet-AAAAAA", "script"}));

  // A hook that fails stops the rename too.
  EXPECT_EQ(dos::ReplaceHostFile(drive_.Host("script"), "newest", [](int, const std::string&) { return EPERM; }),
            EPERM);
  // The contents are still those of the first replacement, since neither the failed write nor the
  // failed hook reached the file under its own name.
  EXPECT_EQ(drive_.Read("script"), "new");
  EXPECT_EQ(Names(drive_.root()), (std::vector<std::string>{".tamlet-AAAAAA", "script"}));
}

}  // namespace
