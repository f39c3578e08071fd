// Files over DOS names: the access rules the layer enforces itself, the
// error numbers, rename, stamps, same-file test and safe replacement.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "dos/attributes.h"
#include "dos/entry_ops.h"
#include "dos/errors.h"
#include "dos/fault_hooks.h"
#include "dos/file.h"
#include "dos/host_fs.h"
#include "dos/located_file.h"
#include "dos/replace_file.h"
#include "dos/stamp.h"
#include "support/temp_drive.h"

namespace {

using namespace dos;
using testing_support::DriveTest;

// Sorted because directory_iterator promises no order. The order is by bytes, capitals before
// small letters, so A2.TXT comes before x in the expected lists. Dot names are included, so a
// temporary file left behind would show up as an extra entry.
std::vector<std::string> HostNames(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The File lives for this one call, so a table case gets the error number alone and has no handle
// to pass on to the next case.
int OpenRead(const std::string& name) {
  File f;
  return f.OpenRead(name);
}
int OpenReadWrite(const std::string& name) {
  File f;
  return f.OpenReadWrite(name);
}
int Create(const std::string& name) {
  File f;
  return f.Create(name);
}

TEST_F(DriveTest, OperationsAnswerTheNumbersDosWould) {
  drive_.Write("ro.txt", "keep");
  drive_.Write("plain.txt", "x");
  drive_.Write("dir/inside.txt", "x");
  drive_.Write("locked/inside.txt", "keep");
  ASSERT_EQ(SetAttributes("RO.TXT", kAttrReadOnly), kOk);
  // Mode 0555 keeps read and search but drops write: entries can be found and opened, but not
  // added, removed or renamed. The kernel does not hold root to this bit, so a run as root gets
  // kAccessDenied only if the layer looks at the bit itself.
  chmod(drive_.Host("locked").c_str(), 0555);
  // D: has to be mapped for the rename across drives to answer kNotSameDevice; an unmapped target
  // such as Q: answers kPathNotFound instead.
  drive_.AddDrive('D', "d");

  struct Case {
    const char* what;
    std::function<int()> run;
    int expected;
  };
  // Which number comes back depends on where the name fails. MISSING.TXT in an existing directory
  // is kFileNotFound; NODIR\X.TXT fails on the way and is kPathNotFound, as is a name that cannot
  // be created, such as A*.TXT. Something that exists but refuses the operation is kAccessDenied.
  // The cases expected to succeed change no file, so the cases do not depend on their order.
  const Case cases[] = {
      {"read a read-only file", [] { return OpenRead("RO.TXT"); }, kOk},
      {"open a read-only file for writing", [] { return OpenReadWrite("RO.TXT"); }, kAccessDenied},
      {"create over a read-only file", [] { return Create("RO.TXT"); }, kAccessDenied},
      {"erase a read-only file", [] { return Erase("RO.TXT"); }, kAccessDenied},
      {"rename onto a read-only file", [] { return Rename("PLAIN.TXT", "RO.TXT"); }, kAccessDenied},
      {"open a directory as a file", [] { return OpenRead("DIR"); }, kAccessDenied},
      {"open the root as a file", [] { return OpenRead("C:\\"); }, kAccessDenied},
      {"change the root's attributes", [] { return SetAttributes("C:\\", kAttrHidden); }, kAccessDenied},
      {"rename the root", [] { return Rename("C:\\", "X"); }, kAccessDenied},
      {"create over a directory", [] { return Create("DIR"); }, kAccessDenied},
      {"erase a directory", [] { return Erase("DIR"); }, kAccessDenied},
      {"make an existing directory", [] { return MakeDirectory("DIR"); }, kAccessDenied},
      {"create in a directory without write bit", [] { return Create("LOCKED\\NEW.TXT"); }, kAccessDenied},
      {"erase in a directory without write bit", [] { return Erase("LOCKED\\INSIDE.TXT"); }, kAccessDenied},
      {"make a directory in one without write bit", [] { return MakeDirectory("LOCKED\\SUB"); }, kAccessDenied},
      {"rename into a directory without write bit", [] { return Rename("PLAIN.TXT", "LOCKED\\P.TXT"); }, kAccessDenied},
      {"rewrite a file in a directory without write bit", [] { return OpenReadWrite("LOCKED\\INSIDE.TXT"); }, kOk},
      {"open a missing file", [] { return OpenRead("MISSING.TXT"); }, kFileNotFound},
      {"erase a missing file", [] { return Erase("MISSING.TXT"); }, kFileNotFound},
      {"rename a missing file", [] { return Rename("MISSING.TXT", "X.TXT"); }, kFileNotFound},
      {"open below a missing directory", [] { return OpenRead("NODIR\\X.TXT"); }, kPathNotFound},
      {"create below a missing directory", [] { return Create("NODIR\\X.TXT"); }, kPathNotFound},
      {"create below a file", [] { return Create("PLAIN.TXT\\X.TXT"); }, kPathNotFound},
      {"open on an unmapped drive", [] { return OpenRead("Q:\\X.TXT"); }, kPathNotFound},
      {"create a name with wildcards", [] { return Create("A*.TXT"); }, kPathNotFound},
      {"rename onto an unmapped drive", [] { return Rename("PLAIN.TXT", "Q:\\P.TXT"); }, kPathNotFound},
      {"rename across drives", [] { return Rename("PLAIN.TXT", "D:\\P.TXT"); }, kNotSameDevice},
  };
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
  // The error number alone would not show a call that cut or moved a file first and refused
  // afterwards, so the contents are checked too.
  EXPECT_EQ(drive_.Read("ro.txt"), "keep");
  EXPECT_EQ(drive_.Read("locked/inside.txt"), "keep");
  EXPECT_TRUE(drive_.Exists("plain.txt"));
}

TEST_F(DriveTest, HandlesReadWriteSeekAndRefuseWhatTheirModeForbids) {
  File file;
  char buffer[16];
  size_t got = 0;
  EXPECT_EQ(file.Write("x", 1), kFileNotOpen);
  EXPECT_EQ(file.Read(buffer, 1, &got), kFileNotOpen);
  EXPECT_EQ(file.Close(), kFileNotOpen);

  ASSERT_EQ(file.Create("data.bin"), kOk);
  // Name() gives the full DOS path with the letters as typed, while the host entry made is
  // DATA.BIN, as the read at the end of this block shows.
  EXPECT_EQ(file.Name(), "C:\\data.bin");
  ASSERT_EQ(file.Write("hello world", 11), kOk);
  // Offset 6 of the 11 bytes is the w. The read then asks for 16 bytes and gets the 5 that are
  // left; a short read is kOk, and got tells how many bytes of the buffer count.
  ASSERT_EQ(file.Seek(6), kOk);
  ASSERT_EQ(file.Read(buffer, sizeof buffer, &got), kOk);
  EXPECT_EQ(std::string(buffer, got), "world");
  ASSERT_EQ(file.Truncate(5), kOk);
  uint64_t size = 0;
  ASSERT_EQ(file.Size(&size), kOk);
  EXPECT_EQ(size, 5u);
  // The move hands over the open handle: closing is now up to moved, and file counts as not open,
  // so it can be opened again below.
  File moved = std::move(file);
  EXPECT_FALSE(file.IsOpen());
  ASSERT_EQ(moved.Close(), kOk);
  EXPECT_EQ(drive_.Read("DATA.BIN"), "hello");  // created under its DOS name

  ASSERT_EQ(file.OpenRead("DATA.BIN"), kOk);
  EXPECT_EQ(file.Write("x", 1), kAccessDenied);
  EXPECT_EQ(file.Truncate(0), kAccessDenied);
  // The size is still 5, so the refused Truncate(0) cut nothing.
  ASSERT_EQ(FileSize("DATA.BIN", &size), kOk);
  EXPECT_EQ(size, 5u);
}

TEST_F(DriveTest, RenameMovesAndReplacesUnderDosNames) {
  drive_.Write("a.txt", "a");
  drive_.Write("b.txt", "b");
  drive_.Write("sub/x", "x");
  ASSERT_EQ(SetAttributes("A.TXT", kAttrReadOnly), kOk);
  EXPECT_EQ(Rename("A.TXT", "SUB\\A2.TXT"), kOk);  // a read-only file may be renamed
  EXPECT_EQ(drive_.Read("sub/A2.TXT"), "a");
  EXPECT_EQ(Rename("B.TXT", "SUB\\A2.TXT"), kAccessDenied);
  // It was the target's read-only bit that refused the rename. With the attributes cleared the
  // same call goes through and b replaces a.
  ASSERT_EQ(SetAttributes("SUB\\A2.TXT", 0), kOk);
  EXPECT_EQ(Rename("B.TXT", "SUB\\A2.TXT"), kOk);
  EXPECT_EQ(drive_.Read("sub/A2.TXT"), "b");
  EXPECT_FALSE(drive_.Exists("b.txt"));
  // Another spelling of the same name is the same file: nothing changes.
  EXPECT_EQ(Rename("SUB\\A2.TXT", "sub\\a2.txt"), kOk);
  EXPECT_EQ(HostNames(drive_.Host("sub")), (std::vector<std::string>{"A2.TXT", "x"}));
  // A space cannot stand in a created name, so this is refused and X stays. Without the space the
  // name is cut to eight and three letters and upper-cased: longername.text becomes LONGERNA.TEX.
  EXPECT_EQ(Rename("SUB\\X", "SUB\\longer name.text"), kPathNotFound);
  EXPECT_EQ(Rename("SUB\\X", "SUB\\longername.text"), kOk);
  EXPECT_EQ(HostNames(drive_.Host("sub")), (std::vector<std::string>{"A2.TXT", "LONGERNA.TEX"}));
  EXPECT_EQ(Rename("SUB", "NEWSUB"), kOk);
  EXPECT_TRUE(drive_.Exists("NEWSUB/LONGERNA.TEX"));
  EXPECT_EQ(MakeDirectory("NEWSUB\\DEEPER"), kOk);
  EXPECT_TRUE(std::filesystem::is_directory(drive_.Host("NEWSUB/DEEPER")));
}

TEST(Stamp, PacksInTwoSecondStepsWithinTheDosRange) {
  struct Case {
    DateTime in;
    uint32_t packed;
    DateTime out;
  };
  // The high word is year minus 1980, month and day; the low word is hour, minute and half the
  // seconds. So 1994 packs as 14, and second 31 packs as 15 and comes back as 30. A date out of
  // range is clamped as a whole, not field by field: 5 May 1970 05:05:05 becomes midnight on 1
  // January 1980, and the first day of 2200 becomes the last stamp of 2107.
  const Case cases[] = {
      {{1980, 1, 1, 0, 0, 0}, 0x00210000, {1980, 1, 1, 0, 0, 0}},
      {{1994, 6, 15, 13, 45, 31}, (uint32_t{(14 << 9) | (6 << 5) | 15} << 16) | (13 << 11) | (45 << 5) | 15,
       {1994, 6, 15, 13, 45, 30}},
      {{2107, 12, 31, 23, 59, 59}, 0xFF9FBF7D, {2107, 12, 31, 23, 59, 58}},
      {{1970, 5, 5, 5, 5, 5}, 0x00210000, {1980, 1, 1, 0, 0, 0}},
      {{2200, 1, 1, 0, 0, 0}, 0xFF9FBF7D, {2107, 12, 31, 23, 59, 58}},
  };
  for (const Case& c : cases) {
    const uint32_t packed = PackStamp(c.in);
    EXPECT_EQ(packed, c.packed) << c.in.year;
    const DateTime back = UnpackStamp(packed);
    EXPECT_EQ(std::tie(back.year, back.month, back.day, back.hour, back.minute, back.second),
              std::tie(c.out.year, c.out.month, c.out.day, c.out.hour, c.out.minute, c.out.second));
  }
  // Takes a packed stamp to a host time and back. Both sides are packed values, so the two-second
  // rounding is already done and cannot make them differ.
  const uint32_t stamp = PackStamp({2001, 2, 3, 4, 5, 6});
  EXPECT_EQ(StampFromTime(TimeFromStamp(stamp)), stamp);
}

TEST_F(DriveTest, StampsRoundTripThroughTheHostModificationTime) {
  drive_.Write("s.txt", "x");
  const uint32_t stamp = PackStamp({1995, 7, 21, 10, 30, 44});
  ASSERT_EQ(SetStamp("S.TXT", stamp), kOk);
  // Reads the modification time from the host directly: SetStamp and GetStamp could agree with
  // each other and still keep the stamp somewhere else.
  struct stat st;
  ASSERT_EQ(stat(drive_.Host("s.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtime, TimeFromStamp(stamp));
  uint32_t got = 0;
  ASSERT_EQ(GetStamp("s.txt", &got), kOk);
  EXPECT_EQ(got, stamp);

  File file;
  ASSERT_EQ(file.OpenRead("S.TXT"), kOk);  // a read-only handle may still set the stamp
  // Differs from the first stamp, so reading it back proves that the handle set it; a leap day
  // close to midnight also tries the edges of the date fields.
  const uint32_t other = PackStamp({2020, 2, 29, 23, 59, 58});
  ASSERT_EQ(file.SetStamp(other), kOk);
  ASSERT_EQ(file.GetStamp(&got), kOk);
  EXPECT_EQ(got, other);
  EXPECT_EQ(GetStamp("MISSING", &got), kFileNotFound);
}

TEST_F(DriveTest, SameHostFileComparesDeviceAndInode) {
  drive_.Write("Dir/One.txt", "1");
  drive_.Write("Dir/two.txt", "2");
  // A hard link is a second name for the same inode, so the two names must compare equal although
  // they lie in different directories.
  std::filesystem::create_hard_link(drive_.Host("Dir/One.txt"), drive_.Host("link.txt"));
  EXPECT_TRUE(SameHostFile("C:\\DIR\\ONE.TXT", "dir\\one.txt"));
  EXPECT_TRUE(SameHostFile("DIR\\ONE.TXT", "LINK.TXT"));
  EXPECT_FALSE(SameHostFile("DIR\\ONE.TXT", "DIR\\TWO.TXT"));
  EXPECT_FALSE(SameHostFile("DIR\\ONE.TXT", "MISSING"));
  EXPECT_FALSE(SameHostFile("NUL", "NUL"));  // a device is no host file
}

// A record opens the file it located or nothing: a file put in its place
// since (renamed over it) is neither read nor cut; where there was none, a
// file with data that has appeared since under the host path (a link to
// another file) is left whole, and one under another spelling is not used.
TEST_F(DriveTest, ARecordOpensOnlyTheFileItLocated) {
  drive_.Write("IN.TXT", "located");
  drive_.Write("OUT.TXT", "located");
  // Both records are taken before the files are swapped below; a record made after the swap would
  // simply describe the newcomer.
  const LocatedFile in = Locate("C:\\IN.TXT");
  const LocatedFile out = Locate("out.txt");
  EXPECT_TRUE(in.Exists());
  // Renaming a new file over the name puts another inode there. Writing to the name directly could
  // have kept the inode, and the record would still have matched.
  for (const char* name : {"IN.TXT", "OUT.TXT"}) {
    drive_.Write("NEW", "newcomer");
    std::filesystem::rename(drive_.Host("NEW"), drive_.Host(name));
  }
  File file;
  EXPECT_EQ(file.OpenRead(in), kFileNotFound);
  // Reading reports the located file as gone, but creating is refused with kAccessDenied. The
  // refusal must come before the file is cut, or the newcomer's data below would be lost.
  EXPECT_EQ(file.Create(out), kAccessDenied);
  EXPECT_EQ(drive_.Read("OUT.TXT"), "newcomer");
  EXPECT_EQ(file.OpenRead(Locate("C:\\IN.TXT")), kOk);  // located afresh, it is the new file
  EXPECT_EQ(file.Close(), kOk);

  // Neither name exists yet. That is no error: such a record has Exists() false and Error() kOk,
  // and Create may use it to make the file.
  const LocatedFile linked = Locate("C:\\LINKED.TXT");
  const LocatedFile fresh = Locate("C:\\FRESH.TXT");
  EXPECT_FALSE(fresh.Exists());
  EXPECT_EQ(fresh.Error(), kOk);
  // LINKED.TXT now shares its inode with IN.TXT, so cutting it would empty IN.TXT as well; that is
  // why IN.TXT is read back below.
  std::filesystem::create_hard_link(drive_.Host("IN.TXT"), drive_.Host("LINKED.TXT"));
  drive_.Write("fresh.txt", "other");
  EXPECT_EQ(file.Create(linked), kAccessDenied);
  EXPECT_EQ(drive_.Read("IN.TXT"), "newcomer");
  EXPECT_EQ(file.Create(fresh), kOk);
  EXPECT_EQ(file.Close(), kOk);
  EXPECT_EQ(drive_.Read("FRESH.TXT"), "");
  EXPECT_EQ(drive_.Read("fresh.txt"), "other");
}

// A file the program ships opens by its host path, absolute or from the
// executable's directory, though no drive maps it.
TEST_F(DriveTest, AShippedFileIsLocatedByHostPathOutsideEveryDrive) {
  drive_.Write("share/T.HLP", "help");
  const std::string shipped = drive_.Host("share/T.HLP");
  testing_support::TempDrive work;  // drive C: maps another directory now
  // The link /proc/self/exe leads to the running executable. The relative path is built from its
  // directory, not from the working directory, which may be a different one.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  const std::string relative = std::filesystem::relative(shipped, program.parent_path()).string();
  for (const std::string& path : {shipped, relative}) {
    const LocatedFile located = LocateBesideProgram(path);
    ASSERT_TRUE(located.Exists()) << path;
    EXPECT_EQ(located.Name(), shipped);
    File file;
    char bytes[8];
    size_t got = 0;
    ASSERT_EQ(file.OpenRead(located), kOk);
    ASSERT_EQ(file.Read(bytes, sizeof bytes, &got), kOk);
    EXPECT_EQ(std::string(bytes, got), "help");
    EXPECT_EQ(file.Close(), kOk);
  }
  // A missing shipped file is reported through Exists(), not as an error, so a caller has to test
  // both.
  const LocatedFile missing = LocateBesideProgram(drive_.Host("share/NONE.HLP"));
  EXPECT_FALSE(missing.Exists());
  EXPECT_EQ(missing.Error(), kOk);
}

// A FIFO is written to its reader, never swallowed by the writer's own
// handle; one that nobody reads is not ready, at once, before anything is written.
TEST_F(DriveTest, AFifoIsWrittenToItsReaderOrNotReady) {
  ASSERT_EQ(mkfifo(drive_.Host("PIPE.OUT").c_str(), 0644), 0);
  File file;
  EXPECT_EQ(file.Create("PIPE.OUT"), kDriveNotReady);
  EXPECT_EQ(file.OpenAppend("PIPE.OUT"), kDriveNotReady);
  EXPECT_FALSE(file.IsOpen());

  // O_NONBLOCK lets the read end open while there is no writer. Without it this open would wait
  // forever, since the writer is opened later in the same thread.
  const int reader = open(drive_.Host("PIPE.OUT").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(file.Create(Locate("PIPE.OUT")), kOk);
  ASSERT_EQ(file.Write("merged", 6), kOk);
  ASSERT_EQ(file.Close(), kOk);
  char got[16] = {};
  // The reader has stayed open, so the 6 bytes wait in the pipe after the writer has closed. The
  // buffer is zeroed beforehand, which ends the string for the comparison.
  EXPECT_EQ(read(reader, got, sizeof got), 6);
  EXPECT_STREQ(got, "merged");
  close(reader);
  EXPECT_TRUE(std::filesystem::is_fifo(drive_.Host("PIPE.OUT")));
}

class ReplaceFileTest : public DriveTest {
 protected:
  // The write fault is set outside the fixture and would outlast a test. Clearing it here also
  // covers a test that an ASSERT ends early, as TearDown still runs then.
  void TearDown() override { FailWritesAfter(-1); }
};

TEST_F(ReplaceFileTest, WritesWholeAndClearsReadOnly) {
  EXPECT_EQ(ReplaceFile("NEW.INI", "fresh"), kOk);
  EXPECT_EQ(drive_.Read("NEW.INI"), "fresh");
  drive_.Write("Job.Tml", "old");
  ASSERT_EQ(SetAttributes("JOB.TML", kAttrReadOnly | kAttrHidden), kOk);
  EXPECT_EQ(ReplaceFile("JOB.TML", "new contents"), kOk);
  EXPECT_EQ(drive_.Read("Job.Tml"), "new contents");
  uint8_t attr = 0;
  ASSERT_EQ(GetAttributes("JOB.TML", &attr), kOk);
  // Read-only is dropped, hidden is carried over to the new contents and archive is set, as for a
  // file just written.
  EXPECT_EQ(attr, kAttrHidden | kAttrArchive);
  EXPECT_EQ(HostNames(drive_.root()), (std::vector<std::string>{"Job.Tml", "NEW.INI"}));
}

TEST_F(ReplaceFileTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  drive_.Write("job.tml", "old contents");
  FailWritesAfter(3);
  // The old contents can survive a failed write only if the new bytes go somewhere other than the
  // old file.
  EXPECT_EQ(ReplaceFile("JOB.TML", "new contents"), kDiskWriteError);
  FailWritesAfter(-1);
  EXPECT_EQ(drive_.Read("job.tml"), "old contents");
  EXPECT_EQ(HostNames(drive_.root()), std::vector<std::string>{"job.tml"});
  drive_.Write("dir/x", "x");
  EXPECT_EQ(ReplaceFile("DIR", "x"), kAccessDenied);
  EXPECT_EQ(ReplaceFile("NODIR\\X", "x"), kPathNotFound);
  chmod(drive_.Host("dir").c_str(), 0555);
  // A replacement needs the directory's write bit even though X itself exists. Opening such a file
  // to rewrite it in place does not, as the table of error numbers above shows.
  EXPECT_EQ(ReplaceFile("DIR\\X", "y"), kAccessDenied);
  EXPECT_EQ(drive_.Read("dir/x"), "x");
}

// A replacement streamed through a handle: the old file stays whole until
// the close, and for good when the handle is dropped or discarded.
TEST_F(ReplaceFileTest, AReplacementTakesTheNameOnlyAtItsClose) {
  drive_.Write("prog.exe", "old program");
  // The first round discards the replacement explicitly; the second just lets f go out of scope.
  // Both must leave the old program and no second entry in the directory.
  for (bool discard : {true, false}) {
    File f;
    ASSERT_EQ(f.CreateReplacement(Locate("PROG.EXE")), kOk);
    ASSERT_EQ(f.Write("half", 4), kOk);
    EXPECT_EQ(drive_.Read("prog.exe"), "old program");
    if (discard) {
      EXPECT_EQ(f.Discard(), kOk);
    }
  }
  EXPECT_EQ(drive_.Read("prog.exe"), "old program") << "dropped unclosed";
  EXPECT_EQ(HostNames(drive_.root()), std::vector<std::string>{"prog.exe"});
  File f;
  ASSERT_EQ(f.CreateReplacement(Locate("PROG.EXE")), kOk);
  ASSERT_EQ(f.Write("new program", 11), kOk);
  EXPECT_EQ(f.Close(), kOk);
  EXPECT_EQ(drive_.Read("prog.exe"), "new program");
  EXPECT_EQ(HostNames(drive_.root()), std::vector<std::string>{"prog.exe"});
  // ReplaceFile clears a read-only bit and goes ahead, but CreateReplacement refuses such a
  // target.
  ASSERT_EQ(SetAttributes("PROG.EXE", kAttrReadOnly), kOk);
  EXPECT_EQ(f.CreateReplacement(Locate("PROG.EXE")), kAccessDenied) << "as Create refuses";
}

TEST_F(ReplaceFileTest, ThroughALinkTheTargetGetsTheDosBitsAndANodeKeepsItsKind) {
  drive_.Write("real/job.tml", "old");
  // The link text is relative, so the host resolves it from the directory that holds the link,
  // here the root of the drive.
  std::filesystem::create_symlink("real/job.tml", drive_.Host("JOB.TML"));
  ASSERT_EQ(SetAttributes("JOB.TML", kAttrReadOnly | kAttrSystem), kOk);
  EXPECT_EQ(ReplaceFile("JOB.TML", "new"), kOk);
  EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(drive_.Host("JOB.TML"))));
  EXPECT_EQ(drive_.Read("real/job.tml"), "new");
  uint8_t attr = 0;
  // Asked under the target's own name, to show that the bits belong to the file behind the link:
  // read-only and system have become system and archive.
  ASSERT_EQ(GetAttributes("REAL\\JOB.TML", &attr), kOk);
  EXPECT_EQ(attr, kAttrSystem | kAttrArchive);
  EXPECT_EQ(HostNames(drive_.Host("real")), std::vector<std::string>{"job.tml"});

  ASSERT_EQ(mkfifo(drive_.Host("PIPE.INI").c_str(), 0644), 0);
  // A FIFO is not swapped for a regular file; with no reader the call fails and the node stays
  // what it was.
  EXPECT_EQ(ReplaceFile("PIPE.INI", "nobody reads"), kDriveNotReady);
  EXPECT_TRUE(std::filesystem::is_fifo(drive_.Host("PIPE.INI")));
}

}  // namespace
