// F2 from the job settings and the defaults dialogs: the data options in a
// dialog of their own, put back on Ok, asked about on Esc.
#include "screens/data_options_dialog.h"

#include <gtest/gtest.h>

#include "merge/configuration.h"
#include "merge/job_settings.h"
#include "screens/job_settings_dialog.h"
#include "screens/options_dialog.h"
#include "screens/program_state.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using kit::Key;

class DataOptionsDialogTest : public ScreensTest {};

TEST_F(DataOptionsDialogTest, ShowsTheOptionsOfTheRecord) {
  screens::JobSettings.SkipHeader = true;
  screens::JobSettings.PassSeparator = "\x0C";
  Script().Then([] {
    EXPECT_TRUE(Shows(" Data Options "));
    EXPECT_EQ(At(12, 8, 21), "Repeat Template.....:");
    EXPECT_EQ(At(12, 10, 21), "Skip Header.........:");
    EXPECT_EQ(At(12, 13, 21), "Spreadsheet Quotes..:");
    EXPECT_EQ(At(34, 8, 1), "N");
    EXPECT_EQ(At(34, 10, 1), "Y");
    EXPECT_TRUE(Shows("Ok"));
  });
  Script().Press(Key::kEsc);
  screens::DataOptionsDialog(screens::JobSettings);
  EXPECT_EQ(Script().Pending(), 0u);
}

TEST_F(DataOptionsDialogTest, F2FromTheJobSettingsChangesTheJobOnOk) {
  screens::NewJob();
  Script().Press(Key::kF2).Then([] { EXPECT_TRUE(Shows(" Data Options ")); });
  Script().Alt('r').Type("y").Alt('s').Type("--").Alt('u').Type("y").Alt('q').Type("y").Alt('k');
  // Back in the job settings, which Esc leaves without saving.
  Script().Then([] { EXPECT_TRUE(Shows(" Tamlet File Settings ")); }).Press(Key::kEsc);
  screens::JobSettingsDialog();
  EXPECT_EQ(Script().Pending(), 0u);
  EXPECT_TRUE(screens::JobSettings.RepeatTemplate);
  EXPECT_EQ(screens::JobSettings.PassSeparator, "--");
  EXPECT_FALSE(screens::JobSettings.SkipHeader);
  EXPECT_EQ(screens::JobSettings.Encoding, merge::DataEncoding::kUtf8);
  EXPECT_EQ(screens::JobSettings.Quotes, merge::QuoteStyle::kStandard);
}

TEST_F(DataOptionsDialogTest, CancelOrEscAskAboutChanges) {
  screens::NewJob();
  Script().Alt('h').Type("y").Alt('c').Then([] { EXPECT_TRUE(Shows("Save changes?")); }).Type("n");
  screens::DataOptionsDialog(screens::JobSettings);
  EXPECT_FALSE(screens::JobSettings.SkipHeader);
  Script().Alt('h').Type("y").Press(Key::kEsc).Type("y");
  screens::DataOptionsDialog(screens::JobSettings);
  EXPECT_TRUE(screens::JobSettings.SkipHeader);
  EXPECT_EQ(Script().Pending(), 0u);
}

// The defaults dialog asks about changes made behind F2 too, and writes
// them to TAMLET.INI with the rest.
TEST_F(DataOptionsDialogTest, F2FromTheDefaultsReachesTheNewJobDefaults) {
  Script().Press(Key::kF2).Alt('h').Type("y").Alt('k').Press(Key::kEsc).Then([] {
    EXPECT_TRUE(Shows("Save changes?"));
  });
  Script().Type("y");
  screens::DefaultsDialog();
  EXPECT_EQ(Script().Pending(), 0u);
  EXPECT_TRUE(screens::Configuration.SkipHeader);
  EXPECT_NE(drive_.Read("TAMLET.INI").find("\r\nSkipHeader=TRUE\r\n"), std::string::npos);
}

}  // namespace
}  // namespace screens_test
