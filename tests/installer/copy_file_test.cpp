#include "installer/copy_file.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "dos/errors.h"
#include "dos/file.h"
#include "support/temp_drive.h"

namespace installer {
namespace {

using testing_support::DriveTest;

uint8_t Attributes(const std::string& name) {
  uint8_t attr = 0xFF;
  EXPECT_EQ(dos::GetAttributes(name, &attr), dos::kOk) << name;
  return attr;
}

uint32_t Stamp(const std::string& name) {
  uint32_t stamp = 0;
  EXPECT_EQ(dos::GetStamp(name, &stamp), dos::kOk) << name;
  return stamp;
}

class SameFileTestTest : public DriveTest {};

TEST_F(SameFileTestTest, OneFileUnderTwoNames) {
  drive_.Write("SRC/A.TXT", "a");
  ASSERT_EQ(link(drive_.Host("SRC/A.TXT").c_str(), drive_.Host("SRC/LINK.TXT").c_str()), 0);
  const uint8_t before = Attributes("C:\\SRC\\A.TXT");
  SameFileStatus status;
  EXPECT_TRUE(SameFileTest("C:\\SRC\\A.TXT", "C:\\SRC\\LINK.TXT", &status));
  EXPECT_EQ(status, SameFileStatus::kNone);
  EXPECT_TRUE(SameFileTest("C:\\SRC\\A.TXT", "c:/src/./a.txt", &status));
  EXPECT_EQ(status, SameFileStatus::kNone);
  EXPECT_EQ(Attributes("C:\\SRC\\A.TXT"), before) << "attributes are put back";
}

TEST_F(SameFileTestTest, TwoFiles) {
  drive_.Write("SRC/A.TXT", "a");
  drive_.Write("DST/A.TXT", "a");
  ASSERT_EQ(Attributes("C:\\SRC\\A.TXT"), Attributes("C:\\DST\\A.TXT"));
  SameFileStatus status;
  EXPECT_FALSE(SameFileTest("C:\\SRC\\A.TXT", "C:\\DST\\A.TXT", &status));
  EXPECT_EQ(status, SameFileStatus::kNone);
  EXPECT_EQ(Attributes("C:\\SRC\\A.TXT"), Attributes("C:\\DST\\A.TXT"));
}

TEST_F(SameFileTestTest, MissingNames) {
  drive_.Write("SRC/A.TXT", "a");
  SameFileStatus status;
  EXPECT_FALSE(SameFileTest("C:\\SRC\\A.TXT", "C:\\DST\\A.TXT", &status));
  EXPECT_EQ(status, SameFileStatus::kDestinationUnreadable) << "C:\\DST is missing: path not found";
  drive_.Write("DST/KEEP", "");
  EXPECT_FALSE(SameFileTest("C:\\SRC\\A.TXT", "C:\\DST\\A.TXT", &status));
  EXPECT_EQ(status, SameFileStatus::kNone) << "a new installation";
  EXPECT_FALSE(SameFileTest("C:\\SRC\\B.TXT", "C:\\DST\\A.TXT", &status));
  EXPECT_EQ(status, SameFileStatus::kSourceMissing);
}

// Real DOS services, except the one step a test asks to fail.
class FailingOps : public FileOps {
 public:
  enum Step { kNothing, kSetAttributes, kOpenRead, kCreate, kRead, kWrite, kShortWrite,
              kGetStamp, kSetStamp, kCloseDestination };
  explicit FailingOps(Step step) : step_(step) {}

  int SetAttributes(const std::string& name, uint8_t attr) override {
    return step_ == kSetAttributes ? dos::kAccessDenied : FileOps::SetAttributes(name, attr);
  }
  int OpenRead(dos::File& f, const std::string& name) override {
    return step_ == kOpenRead ? dos::kAccessDenied : FileOps::OpenRead(f, name);
  }
  int Create(dos::File& f, const std::string& name) override {
    created_ = &f;
    return step_ == kCreate ? dos::kAccessDenied : FileOps::Create(f, name);
  }
  int Read(dos::File& f, void* buffer, size_t count, size_t* got) override {
    EXPECT_EQ(count, kCopyBufferSize);
    // The first block goes through so that a partial destination exists.
    if (step_ == kRead && reads_++ == 1) return dos::kDiskReadError;
    return FileOps::Read(f, buffer, count, got);
  }
  int Write(dos::File& f, const void* buffer, size_t count, size_t* written) override {
    if (writes_++ == 1) {
      if (step_ == kWrite) return dos::kDiskWriteError;
      if (step_ == kShortWrite) {
        FileOps::Write(f, buffer, count / 2, written);
        return dos::kOk;
      }
    }
    return FileOps::Write(f, buffer, count, written);
  }
  int GetStamp(dos::File& f, uint32_t* stamp) override {
    return step_ == kGetStamp ? dos::kDiskReadError : FileOps::GetStamp(f, stamp);
  }
  int SetStamp(dos::File& f, uint32_t stamp) override {
    return step_ == kSetStamp ? dos::kAccessDenied : FileOps::SetStamp(f, stamp);
  }
  int Close(dos::File& f) override {
    int err = FileOps::Close(f);
    return step_ == kCloseDestination && &f == created_ ? dos::kDiskWriteError : err;
  }

 private:
  Step step_;
  dos::File* created_ = nullptr;
  int reads_ = 0, writes_ = 0;
};

class CopyInstallFileTest : public DriveTest {
 protected:
  const std::string S = "C:\\SRC\\DATA.BIN";
  const std::string D = "C:\\DST\\DATA.BIN";
  std::string bytes_;

  void SetUp() override {
    for (int i = 0; i < 40000; ++i) bytes_.push_back(static_cast<char>(i * 7));
    drive_.Write("SRC/DATA.BIN", bytes_);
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
  EXPECT_EQ(CopyFailureText(S, D, r), "");
}

TEST_F(CopyInstallFileTest, ReadOnlyCopyCannotBeReplaced) {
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
    EXPECT_EQ(r.sameFile, SameFileStatus::kNone);
    EXPECT_EQ(r.copy, c.status);
    EXPECT_EQ(CopyFailureText(S, D, r), c.text);
    EXPECT_EQ(drive_.Exists("DST/DATA.BIN"), c.destinationLeft);
    if (c.destinationLeft) {
      EXPECT_EQ(Attributes(D), dos::kAttrReadOnly | dos::kAttrHidden) << "attributes still given";
      dos::SetAttributes(D, 0);
      dos::Erase(D);
    }
  }
}

TEST_F(CopyInstallFileTest, SameFileFailures) {
  // Installed copy with the same attributes, and a source whose attributes cannot change
  // (a write-protected diskette).
  ASSERT_TRUE(CopyInstallFile(S, D).Succeeded());
  FailingOps protectedDisk(FailingOps::kSetAttributes);
  CopyResult r = CopyInstallFile(S, D, protectedDisk);
  EXPECT_EQ(r.sameFile, SameFileStatus::kAttributesFailed);
  EXPECT_EQ(r.copy, CopyStatus::kNotCopied);
  EXPECT_EQ(CopyFailureText(S, D, r),
            "The attributes for the file " + D + " could not be set or retrieved.");

  r = CopyInstallFile("C:\\SRC\\NONE.BIN", D);
  EXPECT_EQ(r.sameFile, SameFileStatus::kSourceMissing);
  EXPECT_EQ(CopyFailureText("C:\\SRC\\NONE.BIN", D, r),
            "The file C:\\SRC\\NONE.BIN does not exist!");

  r = CopyInstallFile(S, "C:\\MISSING\\DATA.BIN");
  EXPECT_EQ(r.sameFile, SameFileStatus::kDestinationUnreadable);
  EXPECT_EQ(CopyFailureText(S, "C:\\MISSING\\DATA.BIN", r),
            "The file C:\\MISSING\\DATA.BIN does not exist!");

  // One file under two spellings is never copied onto itself.
  r = CopyInstallFile(S, "c:\\src\\data.bin");
  EXPECT_EQ(r.sameFile, SameFileStatus::kNone);
  EXPECT_EQ(r.copy, CopyStatus::kNotCopied);
  EXPECT_EQ(CopyFailureText(S, "c:\\src\\data.bin", r),
            "An unknown error has occurred while copying the file " + S +
                " to c:\\src\\data.bin.");
  EXPECT_EQ(drive_.Read("SRC/DATA.BIN"), bytes_);
}

TEST_F(CopyInstallFileTest, InstalledProgramsCanBeRun) {
  drive_.Write("SRC/PROG.EXE", "program");
  drive_.Write("SRC/PROG.DOC", "text");
  ASSERT_TRUE(CopyInstallFile("C:\\SRC\\PROG.EXE", "C:\\DST\\PROG.EXE").Succeeded());
  ASSERT_TRUE(CopyInstallFile("C:\\SRC\\PROG.DOC", "C:\\DST\\PROG.DOC").Succeeded());
  EXPECT_EQ(access(drive_.Host("DST/PROG.EXE").c_str(), X_OK), 0);
  EXPECT_NE(access(drive_.Host("DST/PROG.DOC").c_str(), X_OK), 0);
}

TEST_F(CopyInstallFileTest, EmptyFileIsCopied) {
  drive_.Write("SRC/EMPTY.TXT", "");
  EXPECT_TRUE(CopyInstallFile("C:\\SRC\\EMPTY.TXT", "C:\\DST\\EMPTY.TXT").Succeeded());
  EXPECT_TRUE(drive_.Exists("DST/EMPTY.TXT"));
}

}  // namespace
}  // namespace installer
