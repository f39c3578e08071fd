// The DOS device names: NUL and CON act as devices, the others are refused,
// and none of them ever becomes a host file.
#include "dos/devices.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "dos/attributes.h"
#include "dos/entry_ops.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/find.h"
#include "dos/replace_file.h"
#include "dos/textfile.h"
#include "support/temp_drive.h"

namespace {

using namespace dos;
using testing_support::DriveTest;

// Walks the whole tree below dir and gives paths relative to it. Iteration order is unspecified,
// so the sort is what lets two listings be compared with ==.
std::vector<std::string> HostNames(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    names.push_back(std::filesystem::relative(entry.path(), dir));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Points standard input or output at a host file for the life of the object.
class Redirect {
 public:
  // saved_ holds a duplicate of the old stream, taken before dup2 replaces fd. The flush sends
  // text still in the stdio buffer to the old target, so that it does not end up in the file.
  Redirect(int fd, const std::string& path) : fd_(fd), saved_(dup(fd)) {
    std::fflush(stdout);
    // Input must exist already, while an output file is created or emptied.
    const int file = open(path.c_str(), fd == STDIN_FILENO ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, fd);
    // After dup2 the file stays open through fd, so this second descriptor is not needed.
    close(file);
  }
  ~Redirect() {
    // Text buffered during the redirection must reach the file before fd turns back to the old
    // stream.
    std::fflush(stdout);
    dup2(saved_, fd_);
    close(saved_);
  }

 private:
  int fd_;
  int saved_;
};

class DeviceTest : public DriveTest {
 protected:
  // The held state and the release hook are set through free functions and outlive the test
  // object, so they are cleared here for the next test.
  void TearDown() override {
    SetConsoleHeld(false);
    SetConsoleRelease(nullptr);
  }
};

TEST_F(DeviceTest, DeviceNamesInAnyFormAndDirectory) {
  // SUB has to exist, since a device name below a missing directory answers kPathNotFound, as the
  // NODIR row shows.
  drive_.Write("SUB/README", "");
  struct Case {
    const char* name;
    DeviceKind kind;
    int error;
  };
  // Kind and error are independent. The kind comes from the last component, without regard to
  // case, extension or a closing colon; the error can come from the drive or directory in front of
  // it. So "C:\\NODIR\\NUL" is still kNull although its path is not found.
  const Case cases[] = {
      {"NUL", DeviceKind::kNull, kOk},
      {"nul.txt", DeviceKind::kNull, kOk},
      {"C:\\SUB\\Nul.Dat", DeviceKind::kNull, kOk},
      {"c:/sub/NUL:", DeviceKind::kNull, kOk},
      {"NUL.", DeviceKind::kNull, kOk},
      {"C:\\NODIR\\NUL", DeviceKind::kNull, kPathNotFound},  // DIR\NUL tells whether DIR exists
      {"Q:\\NUL", DeviceKind::kNull, kPathNotFound},         // an unmapped drive
      {"CON", DeviceKind::kConsole, kOk},
      {"sub\\con.tml", DeviceKind::kConsole, kOk},
      {"PRN", DeviceKind::kRefused, kDriveNotReady},
      {"aux.c", DeviceKind::kRefused, kDriveNotReady},
      {"COM1", DeviceKind::kRefused, kDriveNotReady},
      {"com4:", DeviceKind::kRefused, kDriveNotReady},
      {"LPT1:", DeviceKind::kRefused, kDriveNotReady},
      {"C:\\SUB\\lpt3.txt", DeviceKind::kRefused, kDriveNotReady},
      {"COM5", DeviceKind::kNone, kOk},
      {"LPT0", DeviceKind::kNone, kOk},
      {"NULL", DeviceKind::kNone, kOk},
      {"CONFIG.SYS", DeviceKind::kNone, kOk},
      {"AUXX.TXT", DeviceKind::kNone, kOk},
      {"NUL\\X.TXT", DeviceKind::kNone, kOk},  // only the last component names a device
  };
  for (const Case& c : cases) {
    const Device device = FindDevice(c.name);
    EXPECT_EQ(device.kind, c.kind) << c.name;
    EXPECT_EQ(device.error, c.error) << c.name;
  }
}

// Gives the first error of create, write and close, so a failure that shows late is not lost.
// After an error the remaining steps are skipped.
int Created(const std::string& name, const std::string& text) {
  File file;
  int error = file.Create(name);
  if (error == kOk) error = file.Write(text.data(), text.size());
  if (error == kOk) error = file.Close();
  return error;
}

// Every operation on a name, with what it answers for the null device and for
// a refused one; none of them may leave a host file.
struct Operation {
  const char* what;
  std::function<int(const std::string&)> run;
  // The expected answer for the null device alone. Refused names and a missing directory answer
  // the same for every operation, so the test holds those numbers itself.
  int null;
};

// Some entries also check a result and fold it into the number: -1 stands for a call that returned
// kOk but gave the wrong value, and it matches no expected answer.
const Operation kOperations[] = {
    {"open to read, nothing in it",
     [](const std::string& n) {
       TextReader reader;
       const int error = reader.Open(n);
       return error != kOk ? error : reader.Eof() ? kOk : -1;
     },
     kOk},
    {"open to read and write", [](const std::string& n) { File f; return f.OpenReadWrite(n); }, kOk},
    {"create and write", [](const std::string& n) { return Created(n, "vanishes"); }, kOk},
    {"append", [](const std::string& n) { File f; return f.OpenAppend(n); }, kOk},
    {"replace", [](const std::string& n) { return ReplaceFile(n, "vanishes"); }, kOk},
    {"attributes",
     [](const std::string& n) {
       // Starts with all bits set, so a call that returned kOk without storing the device's 0
       // would give -1.
       uint8_t attr = 0xFF;
       const int error = GetAttributes(n, &attr);
       return error != kOk ? error : attr == 0 ? kOk : -1;
     },
     kOk},
    {"set attributes", [](const std::string& n) { return SetAttributes(n, kAttrHidden); }, kOk},
    {"stamp", [](const std::string& n) { uint32_t s; return GetStamp(n, &s); }, kOk},
    {"set stamp", [](const std::string& n) { return SetStamp(n, 0x21000000); }, kOk},
    {"size",
     [](const std::string& n) {
       // Starts at 1 for the same reason: the null device must store a size of 0.
       uint64_t size = 1;
       const int error = FileSize(n, &size);
       return error != kOk ? error : size == 0 ? kOk : -1;
     },
     kOk},
    {"erase", [](const std::string& n) { return Erase(n); }, kAccessDenied},
    {"rename from", [](const std::string& n) { return Rename(n, "OTHER.TXT"); }, kAccessDenied},
    {"rename onto", [](const std::string& n) { return Rename("KEEP.TXT", n); }, kAccessDenied},
    {"make directory", [](const std::string& n) { return MakeDirectory(n); }, kAccessDenied},
};

TEST_F(DeviceTest, NulIsTheNullDeviceAndTheOthersAreRefused) {
  drive_.Write("KEEP.TXT", "kept");
  drive_.Write("nul.txt", "a host file of a device's name");  // made by some other program
  // Taken after both files are written, so the comparison below shows any file the operations
  // create, rename or remove.
  const std::vector<std::string> before = HostNames(drive_.root());
  for (const Operation& op : kOperations) {
    // nul.txt exists on the host here, and the device must still win over it.
    for (const char* name : {"NUL", "nul.txt", "C:\\NUL:"}) {
      EXPECT_EQ(op.run(name), op.null) << op.what << " " << name;
    }
    for (const char* name : {"PRN", "aux", "COM2.DAT", "lpt1:"}) {
      EXPECT_EQ(op.run(name), kDriveNotReady) << op.what << " " << name;
    }
    // The missing directory is reported even by erase, rename and make directory, which answer
    // kAccessDenied for a plain NUL.
    EXPECT_EQ(op.run("NODIR\\NUL"), kPathNotFound) << op.what;
  }
  EXPECT_FALSE(SameHostFile("NUL", "NUL"));
  EXPECT_EQ(HostNames(drive_.root()), before);
  EXPECT_EQ(drive_.Read("nul.txt"), "a host file of a device's name");
  EXPECT_EQ(drive_.Read("KEEP.TXT"), "kept");

  // That host file is listed and reached under an alias, never as NUL.TXT.
  DirSearch search;
  SearchRec rec;
  std::vector<std::string> listed;
  for (int error = search.FindFirst("*.*", 0, &rec); error == kOk; error = search.FindNext(&rec)) {
    listed.push_back(rec.name);
  }
  // Both host files are listed, and the checks rely on KEEP.TXT coming first.
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0], "KEEP.TXT");
  EXPECT_NE(listed[1], "NUL.TXT");
  TextReader reader;
  std::string line;
  // Opens the name the search returned, so the test does not depend on how the alias is spelled.
  ASSERT_EQ(reader.Open(listed[1]), kOk);
  ASSERT_EQ(reader.ReadLine(&line), kOk);
  EXPECT_EQ(line, "a host file of a device's name");
}

TEST_F(DeviceTest, ConIsStandardInputAndOutput) {
  drive_.Write("in.txt", "typed\r\nlines\r\n");
  const std::string out = drive_.Host("out.txt");
  {
    // The block limits both redirections: out.txt is read only after the destructors have flushed
    // and restored standard output.
    Redirect toFile(STDOUT_FILENO, out);
    Redirect fromFile(STDIN_FILENO, drive_.Host("in.txt"));
    TextReader reader;
    std::string line;
    ASSERT_EQ(reader.Open("CON"), kOk);
    ASSERT_EQ(reader.ReadLine(&line), kOk);
    EXPECT_EQ(line, "typed");
    // Closing the handle on CON must leave standard output open, and the next call must not cut
    // what is there. The two texts therefore follow each other as "printed replaced".
    EXPECT_EQ(Created("con.txt", "printed "), kOk);
    EXPECT_EQ(ReplaceFile("C:\\CON:", "replaced"), kOk);
  }
  EXPECT_EQ(drive_.Read("out.txt"), "printed replaced");
  EXPECT_FALSE(drive_.Exists("CON"));
  EXPECT_FALSE(drive_.Exists("con.txt"));
}

// Standard input that is a pipe or a keyboard gives what is there at each
// read: a short read is not the end, only an empty one is.
TEST_F(DeviceTest, ConIsReadToItsEndNotToItsFirstShortRead) {
  int pipe_[2];
  ASSERT_EQ(pipe(pipe_), 0);
  const int saved = dup(STDIN_FILENO);
  dup2(pipe_[0], STDIN_FILENO);
  close(pipe_[0]);
  TextReader reader;
  std::string line;
  // The pipe is empty and its write end is open, so an Open that tried to read ahead would block
  // here.
  ASSERT_EQ(reader.Open("CON"), kOk);
  ASSERT_EQ(write(pipe_[1], "first\r\n", 7), 7);
  EXPECT_EQ(reader.ReadLine(&line), kOk);
  EXPECT_EQ(line, "first");
  ASSERT_EQ(write(pipe_[1], "second\r\n", 8), 8);
  // With the last write end closed, a read gives 0 bytes once the 8 waiting bytes are taken. Until
  // then the end is not reached, so Eof is false first and true after "second".
  close(pipe_[1]);
  EXPECT_FALSE(reader.Eof());
  EXPECT_EQ(reader.ReadLine(&line), kOk);
  EXPECT_EQ(line, "second");
  EXPECT_TRUE(reader.Eof());
  EXPECT_EQ(reader.Close(), kOk);
  dup2(saved, STDIN_FILENO);
  close(saved);
}

// Counts the runs of the release hook. It is a namespace variable because the hook captures
// nothing and could not reach a local of the test.
int releases = 0;

TEST_F(DeviceTest, ConHeldByTheScreenIsRefusedUnlessTheProgramLetsItGo) {
  SetConsoleHeld(true);
  // No hook is set yet, so nothing can free the console and the opens below are refused.
  EXPECT_FALSE(ConsoleUsable());
  File file;
  EXPECT_EQ(file.Create("CON"), kAccessDenied);
  EXPECT_EQ(file.OpenRead("CON"), kAccessDenied);
  EXPECT_EQ(ReplaceFile("CON", "x"), kAccessDenied);
  uint8_t attr = 0;
  EXPECT_EQ(GetAttributes("CON", &attr), kOk);  // it is there, only not to be had
  EXPECT_FALSE(drive_.Exists("CON"));

  SetConsoleRelease([] {
    ++releases;
    // The hook clears the hold itself, so later requests find the console free.
    SetConsoleHeld(false);
  });
  EXPECT_TRUE(ConsoleUsable());
  {
    Redirect toFile(STDOUT_FILENO, drive_.Host("out.txt"));
    EXPECT_EQ(Created("CON", "after the screen"), kOk);
    EXPECT_EQ(Created("CON", ", again"), kOk);
  }
  // ConsoleUsable and both Created calls together ran the hook once.
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(drive_.Read("out.txt"), "after the screen, again");
}

}  // namespace
