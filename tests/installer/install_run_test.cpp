// Whole installer runs: copying, the settings-file question, the generic
// collection, Windows files and the SET statement offer.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "dos/attributes.h"
#include "dos/drives.h"
#include "dos/entry_ops.h"
#include "dos/errors.h"
#include "dos/fault_hooks.h"
#include "dos/host_fs.h"
#include "installer/catalogue.h"
#include "installer/install_run.h"
#include "installer_fixture.h"

namespace installer_test {
namespace {

using installer::CatalogueRow;
using installer::kMergeProgram;
using kit::Key;
using testing_support::FindText;

// EXPECT rather than ASSERT in these two helpers, because ASSERT cannot be used in a function that
// returns a value.
uint32_t Stamp(const std::string& name) {
  uint32_t stamp = 0;
  EXPECT_EQ(dos::GetStamp(name, &stamp), 0) << name;
  return stamp;
}

uint8_t Attributes(const std::string& name) {
  uint8_t attr = 0;
  EXPECT_EQ(dos::GetAttributes(name, &attr), 0) << name;
  return attr;
}

// Runs the whole installer from C:\DISK, which holds the files of the merge program. A test queues
// all checks and keys first and then calls Run(), since RunInstaller returns only after its last
// box has been closed.
class InstallRunTest : public InstallerTest {
 protected:
  void SetUp() override {
    WriteTamletSet("DISK");
    // Gives one file a known time of its own, so that a copy stamped with the current time would
    // be noticed.
    ASSERT_EQ(dos::SetStamp("C:\\DISK\\TAMLET.EXE", 0x1D810800), 0);  // 1 Dec 1994 1:00
    ASSERT_EQ(dos::ChangeDirectory("C:\\DISK"), 0);
  }
  // Enter through the dialog: source, destination, Ok.
  kit::HeadlessBackend& AcceptDialog() { return Script().Press(Key::kEnter, 3); }
  void ExpectDone() {
    Script().Then(OnScreen(" Done! ")).Then(OnScreen("The installation process is complete.  Select OK to exit."))
        .Press(Key::kEnter);
  }
  void Run(int expectedCode = 0) {
    EXPECT_EQ(installer::RunInstaller(), expectedCode);
    // Steps left in the queue mean that the run ended without showing a box the test expected.
    EXPECT_EQ(Script().Pending(), 0u) << "the script was not used up";
  }
};

TEST_F(InstallRunTest, InstallsTheMergeProgramIntoANewDirectory) {
  ASSERT_EQ(dos::SetAttributes("C:\\DISK\\TAMLET.DOC", dos::kAttrReadOnly), 0);
  AcceptDialog().Then(OnScreen("The directory you specified does not exist.  Create it?"))
      .Press(Key::kEnter);
  // This step presses no key. It looks at the same screen as the checks for the completion box
  // that ExpectDone() queues next.
  Script().Then([] {
    // The progress window after the last file, under the completion box.
    EXPECT_TRUE(FindText("Percent Complete = 100%").has_value()) << ScreenDump();
    EXPECT_TRUE(FindText("To C:\\TAMLET\\WHATSNEW.DOC").has_value());
  });
  ExpectDone();
  Run();
  // Each source file contains its own name and a line end, so a file copied under the wrong name
  // would show.
  for (const std::string& name : CatalogueRow(kMergeProgram).FileList) {
    EXPECT_EQ(drive_.Read("TAMLET/" + name), name + "\r\n");
    EXPECT_EQ(Stamp("C:\\TAMLET\\" + name), Stamp("C:\\DISK\\" + name)) << name;
  }
  EXPECT_EQ(Attributes("C:\\TAMLET\\TAMLET.DOC"), dos::kAttrReadOnly);
  EXPECT_EQ(dos::CurrentDirectory(), "C:\\TAMLET") << "the run ends in the destination";
  EXPECT_FALSE(drive_.Exists("AUTOEXEC.BAT"));
}

// A destination relative to the current directory of another drive: making
// it moves no drive's current directory, so the files go where it was made.
TEST_F(InstallRunTest, NewDestinationRelativeOnAnotherDrive) {
  // D: is a directory inside the tree of C:, which is why its files can be read below as DDRIVE/.
  drive_.AddDrive('D', "DDRIVE");
  // Chosen again after the new drive is added, so that the run starts from C:\DISK.
  ASSERT_EQ(dos::ChangeDrive('C'), 0);
  ASSERT_EQ(dos::ChangeDirectory("C:\\DISK"), 0);
  // The first Enter keeps the source, Ctrl-Y clears the suggested destination, and the last two
  // leave the field and select Ok. There is no backslash after d:, so the path starts at the
  // current directory of D:, the root, and becomes D:\APPS\TAMLET.
  Script().Press(Key::kEnter).Ctrl('Y').Type("d:apps\\tamlet").Press(Key::kEnter, 2);
  Script().Then(OnScreen("Create it?")).Press(Key::kEnter);
  ExpectDone();
  Run();
  for (const std::string& name : CatalogueRow(kMergeProgram).FileList) {
    EXPECT_EQ(drive_.Read("DDRIVE/APPS/TAMLET/" + name), name + "\r\n") << name;
  }
  EXPECT_EQ(dos::CurrentDirectory(), "D:\\APPS\\TAMLET") << "the run ends in the destination";
}

TEST_F(InstallRunTest, SettingsFileQuestionBothWays) {
  // This also creates the destination, so the run does not ask whether to create it.
  drive_.Write("TAMLET/TAMLET.INI", "my settings\r\n");
  const char* const question = "Overwrite existing TAMLET.INI file?  (We recommend No.)";
  // No keeps the settings; the files around it are still copied.
  AcceptDialog().Then(OnScreen(" Warning! ")).Then(OnScreen(question)).Press(Key::kTab).Press(Key::kEnter);
  ExpectDone();
  Run();
  EXPECT_EQ(drive_.Read("TAMLET/TAMLET.INI"), "my settings\r\n");
  EXPECT_EQ(drive_.Read("TAMLET/TAMLET.REV"), "TAMLET.REV\r\n");

  // Yes replaces them.
  AcceptDialog().Then(OnScreen(question)).Press(Key::kEnter);
  ExpectDone();
  // The first run ended in C:\TAMLET. Without the way back, the second one would start in the
  // destination instead of the source.
  ASSERT_EQ(dos::ChangeDirectory("C:\\DISK"), 0);
  Run();
  EXPECT_EQ(drive_.Read("TAMLET/TAMLET.INI"), "TAMLET.INI\r\n");
}

// Yes to the question, then the disk fills up: the old settings stay rather
// than neither the old nor the new.
TEST_F(InstallRunTest, SettingsFileReplacedOnlyByAWholeCopy) {
  drive_.Write("TAMLET/TAMLET.INI", "my settings\r\n");
  // The read-only attribute must not get in the way of Yes: the box expected below reports a
  // failed write and not a file that could not be opened.
  ASSERT_EQ(dos::SetAttributes("C:\\TAMLET\\TAMLET.INI", dos::kAttrReadOnly), 0);
  drive_.Write("DISK/TAMLET.INI", std::string(100000, 'x'));
  // The small files before TAMLET.INI fit easily, while its 100000 bytes run into the limit part
  // of the way through.
  dos::FailWritesAfter(50000);
  AcceptDialog().Then(OnScreen("Overwrite existing TAMLET.INI file?")).Press(Key::kEnter);
  // TAMLET.INI and the three files after it find the disk full.
  for (int i = 0; i < 4; ++i) {
    Script().Then(OnScreen("An unknown error has occurred while copying the file")).Press(Key::kEnter);
  }
  ExpectDone();
  // The completion box still appears after failed copies; the exit code is what tells that files
  // are missing.
  Run(installer::kFilesNotInstalled);
  dos::FailWritesAfter(-1);
  EXPECT_EQ(drive_.Read("TAMLET/TAMLET.INI"), "my settings\r\n");
}

TEST_F(InstallRunTest, ReinstallOverAReadOnlyCopyReportsThatFile) {
  // The attribute is copied with the file, so the first run leaves a read-only TAMLET.DOC that the
  // second cannot replace.
  ASSERT_EQ(dos::SetAttributes("C:\\DISK\\TAMLET.DOC", dos::kAttrReadOnly), 0);
  AcceptDialog().Press(Key::kEnter);  // create C:\TAMLET
  ExpectDone();
  Run();
  ASSERT_EQ(dos::ChangeDirectory("C:\\DISK"), 0);
  // This box is queued before the settings question because TAMLET.DOC comes before TAMLET.INI in
  // the copy order.
  AcceptDialog().Then(OnScreen("Unable to open the file C:\\TAMLET\\TAMLET.DOC.")).Press(Key::kEnter);
  Script().Then(OnScreen("TAMLET.INI")).Press(Key::kTab).Press(Key::kEnter);  // keep the settings
  ExpectDone();
  Run(installer::kFilesNotInstalled);  // done, but not everything was copied
}

TEST_F(InstallRunTest, ReinstallFromAReadOnlySourceWritesNothingToIt) {
  // A read-only medium; root passes the host's checks, so every change to a
  // source file would show in its change time or as an extended attribute.
  ASSERT_EQ(chmod(drive_.Host("DISK").c_str(), 0555), 0);
  std::map<std::string, long long> changed;
  auto changeTime = [this](const std::string& name) {
    struct stat st {};
    EXPECT_EQ(stat(drive_.Host("DISK/" + name).c_str(), &st), 0);
    // Seconds and nanoseconds are joined into one number so that a plain comparison will do.
    // Today's values are near 1.8e18, below the 9.2e18 that a long long can hold.
    return st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec;
  };
  // The times are taken before the first run, so both runs have to leave them alone.
  for (const std::string& name : CatalogueRow(kMergeProgram).FileList) changed[name] = changeTime(name);
  AcceptDialog().Press(Key::kEnter);  // create C:\TAMLET
  ExpectDone();
  Run();
  ASSERT_EQ(dos::ChangeDirectory("C:\\DISK"), 0);
  AcceptDialog().Then(OnScreen("TAMLET.INI")).Press(Key::kTab).Press(Key::kEnter);  // keep the settings
  ExpectDone();
  Run();
  for (const auto& [name, time] : changed) {
    EXPECT_EQ(changeTime(name), time) << name << " was written to";
    // A negative answer means the attribute is absent. An empty one would give 0 and fail the
    // check.
    EXPECT_LT(getxattr(drive_.Host("DISK/" + name).c_str(), "user.DOSATTRIB", nullptr, 0), 0) << name;
  }
  // Restores write permission so that the temporary tree can be removed.
  chmod(drive_.Host("DISK").c_str(), 0755);
}

TEST_F(InstallRunTest, MissingSourceFileIsReportedAndTheRunGoesOn) {
  // The file is there to make the directory exist, which keeps the question about creating it out
  // of the script.
  drive_.Write("TAMLET/KEEP", "");
  ASSERT_EQ(dos::Erase("C:\\DISK\\SAMPLE1.TXT"), 0);
  AcceptDialog().Then(OnScreen("The file C:\\DISK\\SAMPLE1.TXT does not exist!")).Press(Key::kEnter);
  ExpectDone();
  Run(installer::kFilesNotInstalled);
  // WHATSNEW.DOC is the last file of the set, so its presence shows that the run went on to the
  // end after the missing one.
  EXPECT_TRUE(drive_.Exists("TAMLET/WHATSNEW.DOC"));
  EXPECT_FALSE(drive_.Exists("TAMLET/SAMPLE1.TXT"));
}

TEST_F(InstallRunTest, GenericCollectionCopiesEveryOrdinaryFile) {
  drive_.Write("SHARE1/GAME.EXE", "game");
  drive_.Write("SHARE1/README.TXT", "read me");
  drive_.Write("SHARE1/INSTALL.EXE", "installer");
  // Made hidden below; a hidden file is not an ordinary one and is left out of the copy.
  drive_.Write("SHARE1/SECRET.DAT", "hidden");
  // Subdirectories are not followed, so neither SUB nor the file in it may appear in the
  // destination.
  drive_.Write("SHARE1/SUB/INNER.TXT", "inner");
  ASSERT_EQ(dos::SetAttributes("C:\\SHARE1\\SECRET.DAT", dos::kAttrHidden), 0);
  ASSERT_EQ(dos::ChangeDirectory("C:\\SHARE1"), 0);
  Script()
      .Press(Key::kEnter)
      .Then([] {
        EXPECT_TRUE(FindText("Installing A New Shareware Program").has_value());
        // The suggestion is the source path without its final digit: C:\SHARE1 gives C:\SHARE. The
        // blank after the name matters, as without it the text would also match C:\SHARE1 in the
        // source field.
        EXPECT_TRUE(FindText("C:\\SHARE ").has_value()) << ScreenDump();
      })
      .Press(Key::kEnter, 2)
      .Then(OnScreen("The directory you specified does not exist.  Create it?"))
      .Press(Key::kEnter);
  Script()
      .Then(OnScreen(" Information "))
      .Then(OnScreen("Installation is complete.  Select OK to exit."))
      .Then(OnScreen("The installation of"))
      .Then([] {
        // The merge program keeps its progress window under the completion box; here the window
        // has to be closed before that box opens.
        EXPECT_FALSE(FindText("Percent Complete").has_value()) << "progress window is gone";
      })
      .Press(Key::kEnter);
  Run();
  EXPECT_EQ(drive_.Read("SHARE/GAME.EXE"), "game");
  EXPECT_EQ(drive_.Read("SHARE/README.TXT"), "read me");
  EXPECT_FALSE(drive_.Exists("SHARE/INSTALL.EXE")) << "the installer is not left behind";
  EXPECT_FALSE(drive_.Exists("SHARE/SECRET.DAT"));
  EXPECT_FALSE(drive_.Exists("SHARE/SUB"));
  EXPECT_EQ(dos::CurrentDirectory(), "C:\\SHARE");
}

// An installer that was not among the files copied is someone else's.
TEST_F(InstallRunTest, GenericCollectionLeavesAnInstallerItDidNotCopy) {
  drive_.Write("SHARE1/GAME.EXE", "game");
  drive_.Write("SHARE/INSTALL.EXE", "another product's installer");
  ASSERT_EQ(dos::ChangeDirectory("C:\\SHARE1"), 0);
  // Source, destination and Ok. C:\SHARE already exists, so no question about creating it follows.
  Script().Press(Key::kEnter, 3);
  Script().Then(OnScreen("Installation is complete.  Select OK to exit.")).Press(Key::kEnter);
  Run();
  EXPECT_EQ(drive_.Read("SHARE/GAME.EXE"), "game");
  EXPECT_EQ(drive_.Read("SHARE/INSTALL.EXE"), "another product's installer");
}

// A source directory that may be entered but not listed (mode 0111, another
// user's) holds files all the same: the run cannot say it copied them all.
// Root lists any directory, so the installer runs as nobody then.
TEST_F(InstallRunTest, GenericCollectionFromADirectoryThatCannotBeReadIsNoSuccess) {
  drive_.Write("SHARE1/GAME.EXE", "game");
  drive_.Write("SHARE/KEEP", "");
  // The user nobody needs to pass through the root of the drive to reach the directories in it.
  ASSERT_EQ(chmod(drive_.root().c_str(), 0755), 0);
  // Anyone may write to the destination, so a failure can come only from reading the source.
  ASSERT_EQ(chmod(drive_.Host("SHARE").c_str(), 0777), 0);
  ASSERT_EQ(chmod(drive_.Host("SHARE1").c_str(), 0111), 0);
  ASSERT_EQ(dos::ChangeDirectory("C:\\SHARE1"), 0);
  const auto run = [this] {
    // The group goes first, because after setuid the process no longer has the right to change it.
    // Exit code 99 sets a failed switch of user apart from the results of the installer.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(99);
    Script().Press(Key::kEnter, 3);
    Script().Then(OnScreen("Installation is complete.")).Press(Key::kEnter);
    // Ends the child process at once, without running destructors, with the installer's own code.
    // A run that returned normally would therefore fail the check of the exit code below.
    std::_Exit(installer::RunInstaller());
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(dos::kAccessDenied),
              "^[^:]+: Runtime error 5: .*C:\\\\SHARE1");
  ASSERT_EQ(chmod(drive_.Host("SHARE1").c_str(), 0755), 0);  // so that the drive can go
  EXPECT_FALSE(drive_.Exists("SHARE/GAME.EXE"));
}

// Sets up a product of which two files belong in Windows directories: PEBBLWIN.PIF in the Windows
// directory itself and BWCC.DLL in its SYSTEM directory.
class WindowsProductRunTest : public InstallerTest {
 protected:
  void SetUp() override {
    // The name in INSTALL.REF and the number given to WriteProductFiles have to belong to the same
    // product, or the files on the disk would not be those the run looks for.
    drive_.Write("DISK/INSTALL.REF", "[PEBBLEWIN]\r\n");
    WriteProductFiles("DISK", 4);
    ASSERT_EQ(dos::ChangeDirectory("C:\\DISK"), 0);
  }
  // The variable belongs to the process, not to the test. Removing it here works also when a test
  // has stopped early, and keeps the next test from seeing it.
  void TearDown() override { unsetenv("DOS_VERSION"); }
};

TEST_F(WindowsProductRunTest, WindowsFilesGoWhereTheUserSays) {
  // Creates both Windows directories, so the suggested path is accepted as it stands.
  drive_.Write("WINDOWS/SYSTEM/KEEP", "");
  Script().Press(Key::kEnter, 3).Press(Key::kEnter);  // create C:\PEBBLWIN
  Script()
      .Then(OnScreen(" Enter Windows Path "))
      .Then(OnScreen("Enter the path to your Windows"))
      .Then([] { EXPECT_TRUE(FindText("C:\\WINDOWS ").has_value()) << ScreenDump(); })
      .Press(Key::kEnter, 2)  // the field, then Ok
      .Then(OnScreen("Enter the path to your WINDOWS\\SYSTEM"))
      .Press(Key::kEsc);  // BWCC.DLL is skipped
  Script().Then(OnScreen(" Done! ")).Press(Key::kEnter);
  // A file the user chose to skip with Esc is not a failed copy, so the code is still 0.
  EXPECT_EQ(installer::RunInstaller(), 0);
  EXPECT_EQ(drive_.Read("WINDOWS/PEBBLWIN.PIF"), "PEBBLWIN.PIF\r\n");
  // The .PIF goes to the Windows directory instead of the product's own, not to both.
  EXPECT_FALSE(drive_.Exists("PEBBLWIN/PEBBLWIN.PIF"));
  EXPECT_FALSE(drive_.Exists("WINDOWS/SYSTEM/BWCC.DLL"));
  // A skipped file is not put into the product's directory as a substitute.
  EXPECT_FALSE(drive_.Exists("PEBBLWIN/BWCC.DLL"));
  EXPECT_TRUE(drive_.Exists("PEBBLWIN/VENDOR.DOC"));
}

TEST_F(WindowsProductRunTest, OS2SessionSuggestsItsWindowsDirectories) {
  // Has to be set before the run starts. With version 20.0 the suggestion changes from C:\WINDOWS
  // to C:\OS2\MDOS\WINOS2, and the SYSTEM directory follows it.
  setenv("DOS_VERSION", "20.0", 1);
  drive_.Write("OS2/MDOS/WINOS2/SYSTEM/KEEP", "");
  Script().Press(Key::kEnter, 3).Press(Key::kEnter);
  Script()
      .Then([] { EXPECT_TRUE(FindText("C:\\OS2\\MDOS\\WINOS2 ").has_value()) << ScreenDump(); })
      .Press(Key::kEnter, 2)
      .Then([] { EXPECT_TRUE(FindText("C:\\OS2\\MDOS\\WINOS2\\SYSTEM").has_value()); })
      .Press(Key::kEnter, 2);
  Script().Then(OnScreen(" Done! ")).Press(Key::kEnter);
  EXPECT_EQ(installer::RunInstaller(), 0);
  EXPECT_TRUE(drive_.Exists("OS2/MDOS/WINOS2/PEBBLWIN.PIF"));
  EXPECT_TRUE(drive_.Exists("OS2/MDOS/WINOS2/SYSTEM/BWCC.DLL"));
}

TEST_F(WindowsProductRunTest, MissingWindowsDirectoryIsRefused) {
  // No Windows directory has been created here, so accepting the suggestion leads to the refusal.
  // After that box the same dialog returns, and Esc is the way out of it.
  Script().Press(Key::kEnter, 3).Press(Key::kEnter);
  Script()
      .Press(Key::kEnter, 2)
      .Then(OnScreen("Path does not exist!"))
      .Press(Key::kEnter)
      .Then(OnScreen(" Enter Windows Path "))
      .Press(Key::kEsc)
      .Then(OnScreen("WINDOWS\\SYSTEM"))
      .Press(Key::kEsc);
  Script().Then(OnScreen(" Done! ")).Press(Key::kEnter);
  EXPECT_EQ(installer::RunInstaller(), 0);
}

// A product that needs its SET statement.
class SetStatementRunTest : public InstallerTest {
 protected:
  // The existing AUTOEXEC.BAT with its single line is the witness: it shows whether the run
  // changed the file or left it alone.
  void SetUp() override {
    drive_.Write("DISK/INSTALL.REF", "[FERNPOST]\r\n");
    WriteProductFiles("DISK", 7);
    drive_.Write("AUTOEXEC.BAT", "ECHO OFF\r\n");
    ASSERT_EQ(dos::ChangeDirectory("C:\\DISK"), 0);
  }
};

TEST_F(SetStatementRunTest, DefaultDirectoryGetsNoOffer) {
  Script().Press(Key::kEnter, 3).Press(Key::kEnter);
  // The completion box is expected directly after the copying. An offer would stand in its place
  // and the check would fail.
  Script().Then(OnScreen(" Done! ")).Press(Key::kEnter);
  EXPECT_EQ(installer::RunInstaller(), 0);
  EXPECT_EQ(drive_.Read("AUTOEXEC.BAT"), "ECHO OFF\r\n");
}

TEST_F(SetStatementRunTest, OtherDirectoryGetsTheOffer) {
  // Makes the destination exist, so no question about creating it comes between the dialog and the
  // offer.
  drive_.Write("APPS/MAIL/KEEP", "");
  // Typed in lower case with a closing backslash. The statement below has C:\APPS\MAIL, so the
  // path is put into capitals and loses that backslash before it is written.
  Script().Press(Key::kEnter).Ctrl('Y').Type("c:\\apps\\mail\\").Press(Key::kEnter, 2);
  Script()
      .Then(OnScreen("The following statement must be added to your"))
      .Then(OnScreen("C:\\AUTOEXEC.BAT file:"))
      .Then(OnScreen("SET FERNPOST=C:\\APPS\\MAIL"))
      .Then(OnScreen("Do you want me to make this change?"))
      .Press(Key::kEnter);
  Script().Then(OnScreen("The modifications to your C:\\AUTOEXEC.BAT file have been")).Press(Key::kEnter);
  // The offer and its confirmation come before the completion box, so AUTOEXEC.BAT has been
  // changed by the time the run says it is done.
  Script().Then(OnScreen(" Done! ")).Press(Key::kEnter);
  EXPECT_EQ(installer::RunInstaller(), 0);
  EXPECT_EQ(drive_.Read("AUTOEXEC.BAT"), "SET FERNPOST=C:\\APPS\\MAIL\r\nECHO OFF\r\n");
  EXPECT_EQ(drive_.Read("AUTOEXEC.OLD"), "ECHO OFF\r\n");
  EXPECT_TRUE(drive_.Exists("APPS/MAIL/FERNPOST.EXE"));
}

}  // namespace
}  // namespace installer_test
