// The checks made when the install dialog is accepted, in their order.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "dos/drives.h"
#include "installer/install_run.h"
#include "installer_fixture.h"

namespace installer_test {
namespace {

using kit::Key;
using testing_support::FindText;
using testing_support::RowText;

// Each test queues keys and checks that accept the dialog with one particular entry, then ends the
// run by cancelling. Nothing is played until RunInstaller is called, in most tests from CancelRun,
// so the steps must be queued in the order the screens come up.
class InstallDialogTest : public InstallerTest {
 protected:
  void SetUp() override {
    WriteTamletSet("DISK");
    ASSERT_EQ(dos::ChangeDirectory("C:\\DISK"), 0);
  }
  // Tab to the destination, replace it, Tab to Ok and press it.
  kit::HeadlessBackend& OkWithDestination(const std::string& destination) {
    // Ctrl-Y empties the field first; otherwise the typed text would join the suggested path.
    Script().Press(Key::kTab).Ctrl('Y').Type(destination).Press(Key::kTab).Press(Key::kEnter);
    return Script();
  }
  // After the dialog came back: Cancel, and Ok the termination box.
  int CancelRun() {
    // Seeing the source prompt again proves that the refusal led back to the dialog and did not
    // end the run.
    Script().Then([] { EXPECT_TRUE(FindText("Enter the source drive").has_value()); });
    Script().Press(Key::kEsc).Then(OnScreen("Install process terminated!")).Press(Key::kEnter);
    const int code = installer::RunInstaller();
    // A step left over would mean the run ended before the checks behind it were made.
    EXPECT_EQ(Script().Pending(), 0u);
    return code;
  }
};

TEST_F(InstallDialogTest, SourceDirectoryMustExist) {
  // The destination stays protected, so Tab from the source goes to Ok.
  Script().Ctrl('Y').Type("C:\\NOWHERE").Press(Key::kTab).Press(Key::kEnter);
  Script().Then(OnScreen(" Error! ")).Then(OnScreen("The source directory does not exist!")).Press(Key::kEnter);
  EXPECT_EQ(CancelRun(), 1);
}

TEST_F(InstallDialogTest, EmptySourceIsRequired) {
  // One Tab is enough here too, as with a source that does not exist.
  Script().Ctrl('Y').Press(Key::kTab).Press(Key::kEnter);
  Script().Then(OnScreen("Field is required")).Press(Key::kEnter);
  EXPECT_EQ(CancelRun(), 1);
}

TEST_F(InstallDialogTest, DestinationNeedsDriveAndPath) {
  // A drive alone has no path part, so it is refused before a directory is made.
  OkWithDestination("c:");
  Script().Then(OnScreen("The destination path must contain DRIVE:\\PATH.")).Press(Key::kEnter);
  EXPECT_EQ(CancelRun(), 1);
  EXPECT_FALSE(drive_.Exists("TAMLET"));
}

TEST_F(InstallDialogTest, EmptiedDestinationIsRequired) {
  OkWithDestination("");
  Script().Then(OnScreen("Field is required")).Press(Key::kEnter);
  EXPECT_EQ(CancelRun(), 1);
}

TEST_F(InstallDialogTest, MissingDestinationAnsweredNoComesBack) {
  OkWithDestination("c:\\apps\\tamlet");
  // The typed lower case comes back in capitals: columns 47 to 60 are 14 cells, exactly the length
  // of C:\APPS\TAMLET. Tab then moves from Yes to No, and after No not even the upper level APPS
  // may exist.
  Script()
      .Then([] { EXPECT_EQ(RowText(20, 47, 60), "C:\\APPS\\TAMLET"); })
      .Then(OnScreen(" Warning! "))
      .Then(OnScreen("The directory you specified does not exist.  Create it?"))
      .Press(Key::kTab)
      .Press(Key::kEnter);  // &No
  EXPECT_EQ(CancelRun(), 1);
  EXPECT_FALSE(drive_.Exists("APPS"));
}

TEST_F(InstallDialogTest, DestinationThatCannotBeCreatedIsSaidOnceAndTheDialogComesBack) {
  drive_.Write("LOCKED/KEEP", "");
  ASSERT_EQ(chmod(drive_.Host("LOCKED").c_str(), 0555), 0);
  struct Case {
    const char* typed;
    const char* text;  // the box as it wraps
    const char* error;
  } const cases[] = {
      {"c:\\locked\\tamlet", "Could not create the directory C:\\LOCKED\\TAMLET", "access denied)."},
      {"c:\\nul\\tamlet", "Could not create the directory C:\\NUL\\TAMLET", "access denied)."},  // a device
      {"c:\\a*b", "Could not create the directory C:\\A*B (error 3: path not", "found)."},
  };
  // Each case is a whole run on the same drive. The message is looked for in two pieces because
  // the box wraps it and a search for the full sentence would fail. A cancelled run leaves the
  // next case able to start without setting the directory again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    OkWithDestination(c.typed);
    Script()
        .Then(OnScreen("Create it?"))
        .Press(Key::kEnter)  // &Yes
        .Then(OnScreen(" Error! "))
        .Then(OnScreen(c.text))
        .Then(OnScreen(c.error))
        .Press(Key::kEnter);
    EXPECT_EQ(CancelRun(), 1);
  }
  EXPECT_FALSE(drive_.Exists("LOCKED/TAMLET"));
}

TEST_F(InstallDialogTest, SourceDirectoryIsRefusedAsDestination) {
  drive_.AddDrive('A', "DISK");  // the same host directory under another letter
  ASSERT_EQ(dos::ChangeDrive('C'), 0);
  ASSERT_EQ(dos::ChangeDirectory("C:\\DISK"), 0);
  // The three spellings differ from C:\DISK in case and trailing backslash, in a detour through
  // the parent, and in the drive letter. The last one shares no text with the source path, so
  // comparing names is not enough to catch it.
  for (const char* spelling : {"c:\\disk\\", "C:\\DISK\\..\\DISK", "a:\\"}) {
    SCOPED_TRACE(spelling);
    OkWithDestination(spelling);
    Script().Then(OnScreen(" Error! ")).Then(OnScreen("The destination directory is the source directory!"))
        .Press(Key::kEnter);
    EXPECT_EQ(CancelRun(), 1);
  }
  // Copying a file onto itself could empty it, so the source contents are checked after the
  // refusals.
  EXPECT_EQ(drive_.Read("DISK/TAMLET.INI"), "TAMLET.INI\r\n");
}

TEST_F(InstallDialogTest, NewSourceSelectsAgainAndReplacesTypedDestination) {
  // INSTALL.REF alone is enough to select the product; the other files need not be there for this
  // dialog.
  drive_.Write("MAIL/INSTALL.REF", "[FERNPOST]\r\n");
  Script()
      .Press(Key::kTab)
      .Ctrl('Y')
      .Type("c:\\mine")
      .Press(Key::kShiftTab)
      .Ctrl('Y')
      .Type("c:\\mail")
      .Press(Key::kTab)
      .Then([] {
        // Leaving the source field selects again and overwrites c:\mine. The 12 cells hold the 11
        // characters of C:\FERNPOST and a blank, so nothing trails the name. The 18 files cannot
        // have been counted on the disk, as MAIL holds one file.
        EXPECT_EQ(RowText(20, 47, 58), "C:\\FERNPOST ");
        EXPECT_TRUE(FindText("Installing: Fernpost Offline Mail Reader").has_value());
        EXPECT_TRUE(FindText("Total Files: 18").has_value()) << ScreenDump();
      });
  EXPECT_EQ(CancelRun(), 1);
}

TEST_F(InstallDialogTest, CancelButtonTerminates) {
  Script().Press(Key::kTab, 3).Press(Key::kEnter);  // source, destination, Ok, Cancel
  Script().Then(OnScreen("Install process terminated!")).Press(Key::kEnter);
  EXPECT_EQ(installer::RunInstaller(), 1);
  EXPECT_FALSE(drive_.Exists("TAMLET"));
}

}  // namespace
}  // namespace installer_test
