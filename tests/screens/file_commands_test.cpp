// Open and Delete from the main menu, through the file selection dialog.
#include <sys/stat.h>

#include <string>

#include "kit/commands.h"
#include "merge/job_settings.h"
#include "screens/main_menu.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using kit::Key;

class FileCommandsTest : public ScreensTest {
 protected:
  // The script ends with the exit question answered Yes.
  void RunMenu() {
    // These keys go in after the steps of the test, so those steps must end with the main menu in
    // front. Otherwise the x would go to whatever dialog is still open.
    Script().Type("x").Press(Key::kEnter);
    screens::RunMainMenu();
    EXPECT_EQ(Script().Pending(), 0u);
  }
};

TEST_F(FileCommandsTest, OpenLoadsTheJobOverTheNewJobValues) {
  // The file sets only some of the options, so the checks below can tell loaded values from those
  // a new job starts with.
  drive_.Write("JOB1.TML", "TMLVersion=1.00\r\nDescription1=Monthly letters\r\nPadCharacter=.\r\n");
  Script().Type("o").Then([] { EXPECT_TRUE(Shows(" File Open ")); });
  // The name is typed without drive or extension, and the dialog completes it to C:\JOB1.TML.
  Script().Type("job1").Press(Key::kEnter).Then([] {
    EXPECT_TRUE(Shows(" Tamlet File Settings "));
    EXPECT_EQ(At(22, 9, 12), "C:\\JOB1.TML ");
    EXPECT_EQ(At(22, 11, 15), "Monthly letters");
    EXPECT_EQ(screens::JobSettings.PadCharacter, '.');
    EXPECT_EQ(screens::JobSettings.AlphaSubstitute, '*');  // absent from the file
    EXPECT_EQ(screens::JobSettings.BackgroundName, "C:\\");
  });
  // Closes the job settings, so that the exit keys added by RunMenu reach the menu.
  Script().Press(Key::kEsc);
  RunMenu();
}

TEST_F(FileCommandsTest, OpenCancelledReturnsToTheMenu) {
  // A mark left by a previous job, which makes it visible that Open resets the settings even when
  // no file is chosen.
  screens::JobSettings.Description1 = "earlier job";
  Script().Type("o").Press(Key::kEsc).Then([] {
    EXPECT_FALSE(Shows(" File Open "));
    EXPECT_FALSE(Shows(" Tamlet File Settings "));
    EXPECT_TRUE(Shows("Create Tamlet File"));
  });
  RunMenu();
  EXPECT_EQ(screens::JobSettings.Description1, "");  // Open starts from a new job
}

TEST_F(FileCommandsTest, DeleteAsksAndErasesEvenReadOnlyFiles) {
  drive_.Write("OLD.TML", "x");
  chmod(drive_.Host("OLD.TML").c_str(), 0444);
  // Unlike Open, Delete must leave the current job alone. The mark is checked after both runs, the
  // refused one and the confirmed one.
  screens::JobSettings.Description1 = "kept";

  Script().Type("d").Then([] { EXPECT_TRUE(Shows(" File Delete ")); });
  Script().Type("old").Press(Key::kEnter).Then([] {
    EXPECT_TRUE(Shows(" Delete File? "));
    EXPECT_TRUE(Shows("Delete C:\\OLD.TML?"));
  });
  Script().Type("n");
  RunMenu();
  EXPECT_TRUE(drive_.Exists("OLD.TML"));

  // The same steps answered with y, so the answer alone decides whether the file goes.
  Script().Type("d").Type("old").Press(Key::kEnter).Type("y");
  RunMenu();
  EXPECT_FALSE(drive_.Exists("OLD.TML"));
  EXPECT_EQ(screens::JobSettings.Description1, "kept");
}

}  // namespace
}  // namespace screens_test
