/*
 * Copies files between directories of a temporary drive with CopyInstallFile and checks the result
 * both through the DOS calls and on the host's file system. SameFileTest, which tells whether two
 * names lead to one file, is tested first by itself and then through the copy. FailingOps takes
 * the place of the normal file operations and lets one chosen step fail; CopyFailureText then has
 * to give the message that fits the result. Host calls for links, change times, extended
 * attributes and device nodes show effects that the DOS view would hide. The write limit of
 * FailWritesAfter holds for the whole process, so each test that sets it also sets it back to -1.
 */
#include "installer/copy_file.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "dos/attributes.h"
#include "dos/entry_ops.h"
#include "dos/errors.h"
#include "dos/fault_hooks.h"
#include "dos/file.h"
#include "dos/host_fs.h"
#include "support/temp_drive.h"

namespace installer {
namespace {

using testing_support::DriveTest;

uint8_t Attributes(const std::string& name) {
  // Starts with all bits set, so that a failed call cannot pass for a file without attributes. The
  // check is an EXPECT because ASSERT cannot be used in a function that returns a value.
  uint8_t attr = 0xFF;
  EXPECT_EQ(dos::GetAttributes(name, &attr), dos::kOk) << name;
  return attr;
}

uint32_t Stamp(const std::string& name) {
  uint32_t stamp = 0;
  EXPECT_EQ(dos::GetStamp(name, &stamp), dos::kOk) << name;
  return stamp;
}

// The witness of a write to a file's metadata: its change time moves.
struct timespec ChangeTime(const std::string& host) {
  // The word struct is needed, since stat is also the name of the function called below.
  struct stat st {};
  EXPECT_EQ(stat(host.c_str(), &st), 0) << host;
  return st.st_ctim;
}

bool HasDosAttribute(const std::string& host) {
  // With a size of 0 getxattr copies nothing and answers the length of the value. An empty
  // attribute therefore still counts as present, and a negative answer means there is none to be
  // read.
  return getxattr(host.c_str(), "user.DOSATTRIB", nullptr, 0) >= 0;
}

class SameFileTestTest : public DriveTest {
 protected:
  // SameFileTest takes the first file already open and the second by name, so the first one must
  // exist while the second may be missing.
  bool Same(const std::string& first, const std::string& second, SameFileStatus* status) {
    dos::File file;
    EXPECT_EQ(file.OpenRead(first), dos::kOk) << first;
    return SameFileTest(file, second, status);
  }
};

TEST_F(SameFileTestTest, OneFileUnderTwoNamesAndTwoFiles) {
  drive_.Write("SRC/A.TXT", "a");
  drive_.Write("DST/A.TXT", "a");
  // A hard link gives one file two names, so comparing the names alone could not find that they
  // are the same.
  ASSERT_EQ(link(drive_.Host("SRC/A.TXT").c_str(), drive_.Host("SRC/LINK.TXT").c_str()), 0);
  // Taken after link(), which itself moves the change time of the file.
  const struct timespec before = ChangeTime(drive_.Host("SRC/A.TXT"));
  SameFileStatus status;
  EXPECT_TRUE(Same("C:\\SRC\\A.TXT", "C:\\SRC\\LINK.TXT", &status));
  EXPECT_EQ(status, SameFileStatus::kNone);
  // Lower case, forward slashes and a "." in the path are only another spelling of the same name.
  EXPECT_TRUE(Same("C:\\SRC\\A.TXT", "c:/src/./a.txt", &status));
  EXPECT_FALSE(Same("C:\\SRC\\A.TXT", "C:\\DST\\A.TXT", &status)) << "same attributes, two files";
  EXPECT_EQ(status, SameFileStatus::kNone);
  const struct timespec after = ChangeTime(drive_.Host("SRC/A.TXT"));
  // Both parts are compared, as two changes within one second differ only in the nanoseconds.
  EXPECT_TRUE(before.tv_sec == after.tv_sec && before.tv_nsec == after.tv_nsec)
      << "the test wrote to the source";
  EXPECT_FALSE(HasDosAttribute(drive_.Host("SRC/A.TXT")));
}

// A missing directory and a missing file in an existing directory are different answers: the first
// is an error, the second is the normal state before a first installation. Writing KEEP creates
// DST and turns one case into the other.
TEST_F(SameFileTestTest, MissingDestination) {
  drive_.Write("SRC/A.TXT", "a");
  SameFileStatus status;
  EXPECT_FALSE(Same("C:\\SRC\\A.TXT", "C:\\DST\\A.TXT", &status));
  EXPECT_EQ(status, SameFileStatus::kDestinationUnreadable) << "C:\\DST is missing: path not found";
  drive_.Write("DST/KEEP", "");
  EXPECT_FALSE(Same("C:\\SRC\\A.TXT", "C:\\DST\\A.TXT", &status));
  EXPECT_EQ(status, SameFileStatus::kNone) << "a new installation";
}

// Real DOS services, except the one step a test asks to fail.
class FailingOps : public FileOps {
 public:
  // One step fails per object. The counters below are not reset, so each copy needs a FailingOps
  // of its own.
  enum Step { kNothing, kOpenRead, kCreate, kRead, kWrite, kShortWrite,
              kGetStamp, kSetStamp, kCloseDestination };
  explicit FailingOps(Step step) : step_(step) {}

  dos::ErrorCode OpenRead(dos::File& f, const std::string& name) override {
    return step_ == kOpenRead ? dos::kAccessDenied : FileOps::OpenRead(f, name);
  }
  dos::ErrorCode Create(dos::File& f, const std::string& name) override {
    // Remembers which file is the destination, as Close() is called for the source too and must
    // fail for one of them only.
    created_ = &f;
    return step_ == kCreate ? dos::kAccessDenied : FileOps::Create(f, name);
  }
  dos::ErrorCode Read(dos::File& f, void* buffer, size_t count, size_t* got) override {
    // Each read has to ask for a full buffer, also when less of the source is left.
    EXPECT_EQ(count, kCopyBufferSize);
    // The first block goes through so that a partial destination exists.
    if (step_ == kRead && reads_++ == 1) return dos::kDiskReadError;
    return FileOps::Read(f, buffer, count, got);
  }
  dos::ErrorCode Write(dos::File& f, const void* buffer, size_t count, size_t* written) override {
    // The second write is the one that fails, after a whole first block has reached the
    // destination.
    if (writes_++ == 1) {
      if (step_ == kWrite) return dos::kDiskWriteError;
      if (step_ == kShortWrite) {
        (void)FileOps::Write(f, buffer, count / 2, written);  // half of it, then a full disk says nothing
        // Success is reported together with too small a count. The copy can notice this only by
        // comparing the count written with the count it asked for.
        return dos::kOk;
      }
    }
    return FileOps::Write(f, buffer, count, written);
  }
  dos::ErrorCode GetStamp(dos::File& f, uint32_t* stamp) override {
    return step_ == kGetStamp ? dos::kDiskReadError : FileOps::GetStamp(f, stamp);
  }
  dos::ErrorCode SetStamp(dos::File& f, uint32_t stamp) override {
    return step_ == kSetStamp ? dos::kAccessDenied : FileOps::SetStamp(f, stamp);
  }
  dos::ErrorCode Close(dos::File& f) override {
    // The file is closed first and the error reported afterwards, so no handle stays open and the
    // data is in place in spite of the error.
    const dos::ErrorCode err = FileOps::Close(f);
    return step_ == kCloseDestination && &f == created_ ? dos::kDiskWriteError : err;
  }

 private:
  Step step_;
  dos::File* created_ = nullptr;
  // Writes are counted in every mode, reads only when the read step is to fail, because the test
  // of step_ comes first in that condition.
  int reads_ = 0, writes_ = 0;
};

class CopyInstallFileTest : public DriveTest {
 protected:
  const std::string S = "C:\\SRC\\DATA.BIN";
  const std::string D = "C:\\DST\\DATA.BIN";
  std::string bytes_;

  void SetUp() override {
    // As 7 is odd, each run of 256 bytes contains every byte value, among them Ctrl-Z, CR and LF.
    // A copy that treated the data as text would change it.
    for (int i = 0; i < 40000; ++i) bytes_.push_back(static_cast<char>(i * 7));
    drive_.Write("SRC/DATA.BIN", bytes_);
    // Makes the directory DST without putting a DATA.BIN in it.
    drive_.Write("DST/KEEP", "");
    ASSERT_EQ(dos::SetStamp(S, 0x1C2A6000), dos::kOk);  // 2 Jan 1994 12:00
    ASSERT_EQ(dos::SetAttributes(S, dos::kAttrReadOnly | dos::kAttrHidden), dos::kOk);
  }
};

TEST_F(CopyInstallFileTest, CopiesBytesStampAndAttributes) {
  CopyResult r = CopyInstallFile(S, D);
  EXPECT_TRUE(r.Succeeded());
  EXPECT_EQ(drive_.Read("DST/DATA.BIN"), bytes_);
  EXPECT_EQ(Stamp(D), Stamp(S));
  EXPECT_EQ(Attributes(D), dos::kAttrReadOnly | dos::kAttrHidden);
  // A result without a failure has an empty text.
  EXPECT_EQ(CopyFailureText(S, D, r), "");
}

TEST_F(CopyInstallFileTest, EachBlockIsReported) {
  int blocks = 0;
  EXPECT_TRUE(CopyInstallFile(S, D, DosFileOps(), [&blocks] { ++blocks; }).Succeeded());
  // The calls are for 16384, 16384 and 7232 bytes; reaching the end of the source adds no fourth.
  EXPECT_EQ(blocks, 3) << "40000 bytes in blocks of 16384";
}

TEST_F(CopyInstallFileTest, ReadOnlyCopyCannotBeReplaced) {
  // The first copy takes over the read-only attribute of the source, and that is what stops the
  // second one at its create.
  ASSERT_TRUE(CopyInstallFile(S, D).Succeeded());
  CopyResult r = CopyInstallFile(S, D);
  EXPECT_EQ(r.copy, CopyStatus::kDestinationCreateFailed);
  EXPECT_EQ(CopyFailureText(S, D, r), "Unable to open the file " + D + ".");
  EXPECT_EQ(drive_.Read("DST/DATA.BIN"), bytes_) << "the old copy stays";
}

TEST_F(CopyInstallFileTest, EachFailureHasItsMessage) {
  using F = FailingOps;
  struct Case {
    F::Step step;
    CopyStatus status;
    std::string text;
    // True for the failed close alone: all bytes, the stamp and the attributes are in place by
    // then. After the other failures no destination may be left.
    bool destinationLeft;
  } const cases[] = {
      {F::kOpenRead, CopyStatus::kSourceOpenFailed, "Unable to open the file " + S + ".", false},
      {F::kCreate, CopyStatus::kDestinationCreateFailed, "Unable to open the file " + D + ".",
       false},
      {F::kRead, CopyStatus::kReadFailed, "Error reading from the file " + S + ".", false},
      {F::kWrite, CopyStatus::kWriteFailed,
       "An unknown error has occurred while copying the file " + S + " to " + D + ".", false},
      {F::kShortWrite, CopyStatus::kWriteFailed,
       "An unknown error has occurred while copying the file " + S + " to " + D + ".", false},
      {F::kGetStamp, CopyStatus::kStampReadFailed,
       "Error getting the date/time stamp from the file " + S + ".", false},
      {F::kSetStamp, CopyStatus::kStampWriteFailed,
       "Error setting the date/time stamp for the file " + D + ".", false},
      {F::kCloseDestination, CopyStatus::kCloseFailed, "Error closing the file " + D + ".", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FailingOps ops(c.step);
    CopyResult r = CopyInstallFile(S, D, ops);
    // Shows that the comparison of the two files went through and the failure belongs to the copy
    // proper.
    EXPECT_EQ(r.sameFile, SameFileStatus::kNone);
    EXPECT_EQ(r.copy, c.status);
    EXPECT_EQ(CopyFailureText(S, D, r), c.text);
    EXPECT_EQ(drive_.Exists("DST/DATA.BIN"), c.destinationLeft);
    if (c.destinationLeft) {
      EXPECT_EQ(Attributes(D), dos::kAttrReadOnly | dos::kAttrHidden) << "attributes still given";
      // The leftover copy is read-only like its source, so the attribute has to be cleared before
      // the file can be erased.
      EXPECT_EQ(dos::SetAttributes(D, 0), dos::kOk);
      EXPECT_EQ(dos::Erase(D), dos::kOk);
    }
  }
}

// Installing again over an earlier installation: a copy that fails half way
// (a full disk among them) leaves the installed file as it was, and no
// temporary behind.
TEST_F(CopyInstallFileTest, FailedCopyKeepsTheInstalledFile) {
  using F = FailingOps;
  drive_.Write("DST/DATA.BIN", "the earlier installation");
  ASSERT_EQ(dos::SetStamp(D, 0x1A210000), dos::kOk);
  // Lists the host's names, so that a temporary file shows up under whatever name it was given.
  const auto entries = [this] {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(drive_.Host("DST"))) {
      names.push_back(e.path().filename().string());
    }
    // The order in which directory_iterator delivers entries is not defined, so two lists compare
    // equal only when sorted.
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> before = entries();
  // The failed close is not among these steps, since the destination stays in place after it, as
  // the table of messages above shows. kNothing leaves the operations alone and lets the write
  // limit fail instead.
  for (F::Step step : {F::kRead, F::kWrite, F::kShortWrite, F::kGetStamp, F::kSetStamp, F::kNothing}) {
    SCOPED_TRACE(step);
    // The first block of 16384 bytes fits; the limit is reached 3616 bytes into the second.
    if (step == F::kNothing) dos::FailWritesAfter(20000);  // the disk fills up
    FailingOps ops(step);
    EXPECT_FALSE(CopyInstallFile(S, D, ops).Succeeded());
    dos::FailWritesAfter(-1);
    EXPECT_EQ(drive_.Read("DST/DATA.BIN"), "the earlier installation");
    // The old stamp has to survive as well, also when setting the new stamp is the step that
    // fails.
    EXPECT_EQ(Stamp(D), 0x1A210000u);
    EXPECT_EQ(entries(), before);
  }
}

TEST_F(CopyInstallFileTest, ThroughALinkTheLinkedFileIsReplaced) {
  drive_.Write("REAL/DATA.BIN", "old");
  // The target is relative to the directory of the link, hence the way up out of DST.
  std::filesystem::create_symlink("../REAL/DATA.BIN", drive_.Host("DST/DATA.BIN"));
  ASSERT_TRUE(CopyInstallFile(S, D).Succeeded());
  // Replacing the name DST/DATA.BIN itself would turn the link into an ordinary file and leave the
  // old text in REAL.
  EXPECT_TRUE(std::filesystem::is_symlink(drive_.Host("DST/DATA.BIN")));
  EXPECT_EQ(drive_.Read("REAL/DATA.BIN"), bytes_);
  EXPECT_EQ(Stamp("C:\\REAL\\DATA.BIN"), Stamp(S));
}

TEST_F(CopyInstallFileTest, SameFileFailures) {
  CopyResult r = CopyInstallFile("C:\\SRC\\NONE.BIN", D);
  EXPECT_EQ(r.sameFile, SameFileStatus::kSourceMissing);
  EXPECT_EQ(r.copy, CopyStatus::kNotCopied);
  EXPECT_EQ(CopyFailureText("C:\\SRC\\NONE.BIN", D, r),
            "The file C:\\SRC\\NONE.BIN does not exist!");

  r = CopyInstallFile(S, "C:\\MISSING\\DATA.BIN");
  EXPECT_EQ(r.sameFile, SameFileStatus::kDestinationUnreadable);
  // The status differs from that of a missing source, but the wording is the same with the
  // destination's name in it.
  EXPECT_EQ(CopyFailureText(S, "C:\\MISSING\\DATA.BIN", r),
            "The file C:\\MISSING\\DATA.BIN does not exist!");

  // One file under two spellings, or two names, is never copied onto itself.
  ASSERT_EQ(link(drive_.Host("SRC/DATA.BIN").c_str(), drive_.Host("DST/DATA.BIN").c_str()), 0);
  EXPECT_EQ(CopyInstallFile(S, D).copy, CopyStatus::kNotCopied);
  r = CopyInstallFile(S, "c:\\src\\data.bin");
  // The comparison as such succeeded, so sameFile reports no error; kNotCopied is the sign that
  // both names are one file. CopyFailureText has no message of its own for this and falls back on
  // the general one.
  EXPECT_EQ(r.sameFile, SameFileStatus::kNone);
  EXPECT_EQ(r.copy, CopyStatus::kNotCopied);
  EXPECT_EQ(CopyFailureText(S, "c:\\src\\data.bin", r),
            "An unknown error has occurred while copying the file " + S +
                " to c:\\src\\data.bin.");
  EXPECT_EQ(drive_.Read("SRC/DATA.BIN"), bytes_);
}

TEST_F(CopyInstallFileTest, ReadOnlySourceIsNeverWrittenTo) {
  // A read-only medium. Root passes the host's permission checks, so the
  // witnesses are the source's change time and its extended attributes.
  drive_.Write("SRC/PLAIN.TXT", "plain");
  // Without write permission on the directory no file can be created in it, for users other than
  // root.
  ASSERT_EQ(chmod(drive_.Host("SRC").c_str(), 0555), 0);
  const std::string source = drive_.Host("SRC/PLAIN.TXT");
  // Read after the source has been written and SRC locked, so that any later difference comes from
  // the copies.
  const struct timespec before = ChangeTime(source);
  // A new installation, then one over it: the installed copy has the same attributes.
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(CopyInstallFile("C:\\SRC\\PLAIN.TXT", "C:\\DST\\PLAIN.TXT").Succeeded()) << run;
  }
  EXPECT_EQ(drive_.Read("DST/PLAIN.TXT"), "plain");
  const struct timespec after = ChangeTime(source);
  EXPECT_TRUE(before.tv_sec == after.tv_sec && before.tv_nsec == after.tv_nsec)
      << "the copy wrote to the source";
  EXPECT_FALSE(HasDosAttribute(source));
  // Write permission comes back so that the temporary tree can be removed.
  chmod(drive_.Host("SRC").c_str(), 0755);
}

TEST_F(CopyInstallFileTest, InstalledProgramsCanBeRun) {
  drive_.Write("SRC/PROG.EXE", "program");
  drive_.Write("SRC/PROG.DOC", "text");
  ASSERT_TRUE(CopyInstallFile("C:\\SRC\\PROG.EXE", "C:\\DST\\PROG.EXE").Succeeded());
  ASSERT_TRUE(CopyInstallFile("C:\\SRC\\PROG.DOC", "C:\\DST\\PROG.DOC").Succeeded());
  // The .EXE gets execute permission on the host and the .DOC does not. The check also holds for
  // root, who may run a file only if at least one execute bit is set.
  EXPECT_EQ(access(drive_.Host("DST/PROG.EXE").c_str(), X_OK), 0);
  EXPECT_NE(access(drive_.Host("DST/PROG.DOC").c_str(), X_OK), 0);
}

TEST_F(CopyInstallFileTest, DevicesAreNoFilesToCompare) {
  // NUL is the device in every directory and with any extension. Written to, it swallows the data;
  // read as NUL.TXT, it ends at once and gives an empty copy.
  EXPECT_TRUE(CopyInstallFile(S, "C:\\DST\\NUL").Succeeded()) << "the bytes go nowhere";
  EXPECT_TRUE(CopyInstallFile("C:\\SRC\\NUL.TXT", "C:\\DST\\EMPTY.TXT").Succeeded());
  EXPECT_EQ(drive_.Read("DST/EMPTY.TXT"), "");
  // The device name must not turn into a real file on the host.
  EXPECT_FALSE(drive_.Exists("DST/NUL"));
}

// Nodes that are no files: a source that never ends (as a zero device) or
// waits for a writer (a FIFO), a destination that is a full device or a FIFO
// nobody reads. Each is refused at its open; nothing is read, written or erased.
TEST_F(CopyInstallFileTest, HostNodesAreNoFilesToCopy) {
  // Making a device node takes root rights on the host; without them the test stops at this line.
  ASSERT_EQ(mknod(drive_.Host("SRC/ZERO.BIN").c_str(), S_IFCHR | 0666, makedev(1, 5)), 0);
  ASSERT_EQ(mkfifo(drive_.Host("SRC/PIPE.BIN").c_str(), 0644), 0);
  ASSERT_EQ(mknod(drive_.Host("DST/FULL.BIN").c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
  ASSERT_EQ(mkfifo(drive_.Host("DST/PIPE.BIN").c_str(), 0644), 0);
  // A limit of 1048576 bytes. A copy that wrongly opened the endless source would stop there with
  // a write error, and the status below would not match.
  dos::FailWritesAfter(1 << 20);  // a copy of the zero device would fill the disk
  for (const std::string node : {"ZERO.BIN", "PIPE.BIN"}) {
    SCOPED_TRACE(node);
    const std::string source = "C:\\SRC\\" + node, destination = "C:\\DST\\NEW.BIN";
    const CopyResult r = CopyInstallFile(source, destination);
    EXPECT_EQ(r.copy, CopyStatus::kSourceOpenFailed);
    EXPECT_EQ(CopyFailureText(source, destination, r), "Unable to open the file " + source + ".");
    EXPECT_FALSE(drive_.Exists("DST/NEW.BIN"));
  }
  dos::FailWritesAfter(-1);
  for (const std::string node : {"FULL.BIN", "PIPE.BIN"}) {
    SCOPED_TRACE(node);
    const std::string destination = "C:\\DST\\" + node;
    const CopyResult r = CopyInstallFile(S, destination);
    EXPECT_EQ(r.copy, CopyStatus::kDestinationCreateFailed);
    EXPECT_EQ(CopyFailureText(S, destination, r), "Unable to open the file " + destination + ".");
    struct stat st {};
    // lstat looks at the node itself. It must still be there and still not be a regular file, so
    // it was neither erased nor replaced by a copy.
    EXPECT_EQ(lstat(drive_.Host("DST/" + node).c_str(), &st), 0) << "the node was erased";
    EXPECT_FALSE(S_ISREG(st.st_mode));
  }
}

TEST_F(CopyInstallFileTest, EmptyFileIsCopied) {
  drive_.Write("SRC/EMPTY.TXT", "");
  EXPECT_TRUE(CopyInstallFile("C:\\SRC\\EMPTY.TXT", "C:\\DST\\EMPTY.TXT").Succeeded());
  // An empty source has no bytes to write, yet the destination has to be created.
  EXPECT_TRUE(drive_.Exists("DST/EMPTY.TXT"));
}

}  // namespace
}  // namespace installer
