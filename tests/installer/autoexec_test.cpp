/*
 * Runs installer::UpdateAutoexec on a temporary C: drive and compares AUTOEXEC.BAT and its backup
 * AUTOEXEC.OLD, byte for byte, with what they should hold. The screen checks and keys are queued
 * in Script() before the call, because UpdateAutoexec asks its questions while it runs and takes
 * its answers from that queue. The fixture holds the install state, whose product and destination
 * decide the SET statement, and the screen the boxes are drawn over. Later tests arrange a missing
 * file, a backup that cannot be made and failing disk operations, and check that the user's old
 * text survives.
 */
#include "installer/autoexec.h"

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "dos/attributes.h"
#include "dos/drives.h"
#include "dos/entry_ops.h"
#include "dos/fault_hooks.h"
#include "dos/host_fs.h"
#include "installer_fixture.h"

namespace installer_test {
namespace {

using kit::Key;

class AutoexecTest : public InstallerTest {
 protected:
  void SetUp() override {
    state_.ProductId = 7;  // SET FERNPOST=
    state_.DestinationPath = "D:\\MAIL";
    screen_.Draw();
  }
  // Answers the offer with Yes (or No) and Oks what follows.
  void Update(bool yes, int boxesAfter = 1) {
    // The check goes in front of the keys, so the statement is looked for while the offer is still
    // on the screen and not after it has been answered.
    Script().Then(OnScreen("SET FERNPOST=D:\\MAIL"));
    // Yes has the focus when the offer opens, so Enter alone accepts it and one Tab moves to No.
    if (!yes) Script().Press(Key::kTab);
    Script().Press(Key::kEnter);
    // Each later box takes one Enter. After Yes there is one box to close, after No there is none,
    // so that caller passes 0.
    for (int i = 0; i < boxesAfter; ++i) Script().Press(Key::kEnter);
    installer::UpdateAutoexec(state_, screen_);
    // A key left over means that a box the test counted on never came up.
    EXPECT_EQ(Script().Pending(), 0u);
  }
  installer::InstallState state_;
  installer::StartScreen screen_;
};

TEST_F(AutoexecTest, SetLineGoesFirstAndEarlierOnesAreDropped) {
  // Two of these lines contain the exact text SET FERNPOST=, one of them behind REM, and both are
  // dropped. The lower-case line stays, so the comparison minds upper and lower case and is not
  // limited to the start of a line.
  const std::string old =
      "ECHO OFF\r\nSET X=1\r\nSET FERNPOST=C:\\OLD\r\nREM SET FERNPOST=C:\\X\r\n"
      "set fernpost=c:\\kept\r\nPATH C:\\DOS\r\n";
  drive_.Write("AUTOEXEC.BAT", old);
  // A stamp and attributes unlike those of a newly written file, so that the checks at the end can
  // tell whether the backup took them over.
  ASSERT_EQ(dos::SetStamp("C:\\AUTOEXEC.BAT", 0x1C2A6000), 0);
  ASSERT_EQ(dos::SetAttributes("C:\\AUTOEXEC.BAT", dos::kAttrArchive | dos::kAttrHidden), 0);
  // These two checks stand in the queue before the one Update() adds, so all three look at the
  // offer before Enter answers it.
  Script().Then(OnScreen("The following statement must be added to your"))
      .Then(OnScreen("Do you want me to make this change?"));
  Update(true);
  EXPECT_EQ(drive_.Read("AUTOEXEC.BAT"),
            "SET FERNPOST=D:\\MAIL\r\nECHO OFF\r\nSET X=1\r\nset fernpost=c:\\kept\r\n"
            "PATH C:\\DOS\r\n");
  // The backup is the old text unchanged, including the lines that the new file drops.
  EXPECT_EQ(drive_.Read("AUTOEXEC.OLD"), old);
  uint32_t stamp = 0;
  uint8_t attr = 0;
  ASSERT_EQ(dos::GetStamp("C:\\AUTOEXEC.OLD", &stamp), 0);
  ASSERT_EQ(dos::GetAttributes("C:\\AUTOEXEC.OLD", &attr), 0);
  EXPECT_EQ(stamp, 0x1C2A6000u);
  EXPECT_EQ(attr, dos::kAttrArchive | dos::kAttrHidden);
}

TEST_F(AutoexecTest, CtrlZEndsTheOldText) {
  // G is no hex digit, so the escape ends at 1a and the text after the Ctrl-Z is GARBAGE. Neither
  // the Ctrl-Z nor what follows it reaches the new file.
  drive_.Write("AUTOEXEC.BAT", "ECHO OFF\r\n\x1aGARBAGE\r\n");
  Update(true);
  EXPECT_EQ(drive_.Read("AUTOEXEC.BAT"), "SET FERNPOST=D:\\MAIL\r\nECHO OFF\r\n");
}

// Made with Linux tools: LF line ends, no final line end, a PATH longer than
// any DOS line. Every line comes back whole, in CR LF.
TEST_F(AutoexecTest, LinuxMadeFileKeepsEveryLineWhole) {
  // The path starts at 11 characters and each entry ends in the length reached so far: the first
  // is ;C:\TOOLS11, which makes 22, the next ;C:\TOOLS22. No two entries are alike, so a piece
  // that was lost or doubled would show.
  std::string path = "PATH C:\\DOS";
  while (path.size() < 600) path += ";C:\\TOOLS" + std::to_string(path.size());
  drive_.Write("AUTOEXEC.BAT", "ECHO OFF\n" + path + "\nSET X=1");
  Update(true);
  EXPECT_EQ(drive_.Read("AUTOEXEC.BAT"),
            "SET FERNPOST=D:\\MAIL\r\nECHO OFF\r\n" + path + "\r\nSET X=1\r\n");
}

TEST_F(AutoexecTest, NoChangesNothing) {
  drive_.Write("AUTOEXEC.BAT", "ECHO OFF\r\n");
  // No closes the offer and nothing follows it, hence no further boxes.
  Update(false, 0);
  EXPECT_EQ(drive_.Read("AUTOEXEC.BAT"), "ECHO OFF\r\n");
  EXPECT_FALSE(drive_.Exists("AUTOEXEC.OLD"));
}

TEST_F(AutoexecTest, MissingFileGetsTheManualMessage) {
  // The offer comes up before the missing file is noticed, so Yes has to be answered first.
  Script().Press(Key::kEnter);  // Yes
  Script().Then(OnScreen("The file C:\\AUTOEXEC.BAT could not be found.  You will have to"))
      .Then(OnScreen("SET FERNPOST=D:\\MAIL"))
      .Press(Key::kEnter);
  installer::UpdateAutoexec(state_, screen_);
  EXPECT_EQ(Script().Pending(), 0u);
  // The statement is left to the user; no new AUTOEXEC.BAT is created to hold it.
  EXPECT_FALSE(drive_.Exists("AUTOEXEC.BAT"));
}

TEST_F(AutoexecTest, SecondInstallationReplacesTheFirstSetLine) {
  drive_.Write("AUTOEXEC.BAT", "ECHO OFF\r\n");
  Update(true);
  state_.DestinationPath = "E:\\MAIL2";
  // One Enter for Yes and one for the box that reports the change.
  Script().Press(Key::kEnter, 2);
  installer::UpdateAutoexec(state_, screen_);
  EXPECT_EQ(drive_.Read("AUTOEXEC.BAT"), "SET FERNPOST=E:\\MAIL2\r\nECHO OFF\r\n");
  // The backup holds the file as it was just before the second run, with the first SET line in it,
  // and no longer the text from before the first run.
  EXPECT_EQ(drive_.Read("AUTOEXEC.OLD"), "SET FERNPOST=D:\\MAIL\r\nECHO OFF\r\n");
}

TEST_F(AutoexecTest, RelativeDestinationIsWrittenInFull) {
  drive_.Write("WORK/MAIL/KEEP", "");
  // With C:\WORK as the current directory, the destination MAIL stands for C:\WORK\MAIL. The
  // statement needs that full form, since a relative one would change its meaning with the current
  // directory.
  ASSERT_EQ(dos::ChangeDirectory("C:\\WORK"), 0);
  drive_.Write("AUTOEXEC.BAT", "ECHO OFF\r\n");
  state_.DestinationPath = "MAIL";
  Script().Then(OnScreen("SET FERNPOST=C:\\WORK\\MAIL")).Press(Key::kEnter, 2);
  installer::UpdateAutoexec(state_, screen_);
  EXPECT_EQ(drive_.Read("AUTOEXEC.BAT"), "SET FERNPOST=C:\\WORK\\MAIL\r\nECHO OFF\r\n");
}

TEST_F(AutoexecTest, FailedBackupLeavesTheFileAlone) {
  drive_.Write("AUTOEXEC.BAT", "ECHO OFF\r\n");
  drive_.Write("AUTOEXEC.OLD/KEEP", "");  // a directory: the backup cannot be made
  Script().Press(Key::kEnter);  // Yes
  // Two boxes follow Yes: first the message of the failed copy, then the one that says what this
  // means for AUTOEXEC.BAT and repeats the statement.
  Script().Then(OnScreen("Unable to open the file C:\\AUTOEXEC.OLD.")).Press(Key::kEnter);
  Script().Then(OnScreen(" Error! "))
      .Then(OnScreen("The file C:\\AUTOEXEC.BAT could not be saved as C:\\AUTOEXEC.OLD,"))
      .Then(OnScreen("so it has not been changed."))
      .Then(OnScreen("SET FERNPOST=D:\\MAIL"))
      .Press(Key::kEnter);
  installer::UpdateAutoexec(state_, screen_);
  EXPECT_EQ(Script().Pending(), 0u);
  EXPECT_EQ(drive_.Read("AUTOEXEC.BAT"), "ECHO OFF\r\n");
}

// The disk is full: neither C:\AUTOEXEC.BAT nor the backup of an earlier
// installation is lost.
TEST_F(AutoexecTest, FailedBackupKeepsTheEarlierBackup) {
  drive_.Write("AUTOEXEC.BAT", "ECHO OFF\r\n");
  drive_.Write("AUTOEXEC.OLD", "REM the first backup\r\n");
  // The message expected below is that of a failed write and not of a failed open, so a read-only
  // earlier backup does not keep the new backup from being started.
  ASSERT_EQ(dos::SetAttributes("C:\\AUTOEXEC.OLD", dos::kAttrReadOnly), 0);
  dos::FailWritesAfter(0);
  Script().Press(Key::kEnter);  // Yes
  Script().Then(OnScreen("An unknown error has occurred while copying the file"))
      .Press(Key::kEnter);
  Script().Then(OnScreen("so it has not been changed.")).Press(Key::kEnter);
  installer::UpdateAutoexec(state_, screen_);
  // The fault is switched off before the checks; it would otherwise carry over into later writes
  // of this process.
  dos::FailWritesAfter(-1);
  EXPECT_EQ(Script().Pending(), 0u);
  EXPECT_EQ(drive_.Read("AUTOEXEC.BAT"), "ECHO OFF\r\n");
  EXPECT_EQ(drive_.Read("AUTOEXEC.OLD"), "REM the first backup\r\n");
}

TEST_F(AutoexecTest, FailureEndsTheRunAndLeavesTheOldFileWhole) {
  const std::string old = "ECHO OFF\r\nSET X=1\r\nPATH C:\\DOS\r\n";
  // The text is 32 bytes long. Making the backup reads and writes 32 bytes, so a read limit of 33
  // strikes one byte into the next read, and a write limit of 35 strikes three bytes into the new
  // file.
  const long long size = static_cast<long long>(old.size());
  struct Case {
    const char* what;
    std::function<void()> arrange;  // after the backup's own reads and writes
    int code;
  } const cases[] = {
      {"reading AUTOEXEC.OLD", [size] { dos::FailReadsAfter(size + 1); }, 100},
      {"writing the new file", [size] { dos::FailWritesAfter(size + 3); }, 101},
      {"a read-only AUTOEXEC.BAT",
       [] { ASSERT_EQ(dos::SetAttributes("C:\\AUTOEXEC.BAT", dos::kAttrReadOnly), 0); }, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drive_.Write("AUTOEXEC.BAT", old);
    // The statement runs in a child process. The injected fault, the queued key and the exit stay
    // there, while changes to the drive are real and can be checked here afterwards.
    EXPECT_EXIT(
        {
          c.arrange();
          Script().Press(Key::kEnter);  // Yes
          installer::UpdateAutoexec(state_, screen_);
        },
        testing::ExitedWithCode(c.code), "^[^:]+: Runtime error " + std::to_string(c.code) + ": ");
    EXPECT_EQ(drive_.Read("AUTOEXEC.BAT"), old);
    EXPECT_EQ(drive_.Read("AUTOEXEC.OLD"), old);
    size_t entries = 0;
    // The host directory is listed, so a leftover file counts whatever its name or DOS attributes.
    // The two entries allowed are AUTOEXEC.BAT and AUTOEXEC.OLD.
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(drive_.root())) ++entries;
    EXPECT_EQ(entries, 2u) << "a temporary file was left behind";
  }
}

}  // namespace
}  // namespace installer_test
