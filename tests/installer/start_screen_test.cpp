// The start screen and the install dialog as the user first sees them.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "dos/drives.h"
#include "installer/install_run.h"
#include "installer_fixture.h"

namespace installer_test {
namespace {

using kit::Key;
using testing_support::AttrAt;
using testing_support::CharAt;
using testing_support::FindText;
using testing_support::RowText;
using testing_support::ScreenPos;

class StartScreenTest : public InstallerTest {
 protected:
  void SetUp() override {
    WriteTamletSet("DISK");
    ASSERT_EQ(dos::ChangeDirectory("C:\\DISK"), 0);
  }
};

// Where a text stands and in which attribute.
void ExpectText(const std::string& text, int col, int row, uint8_t attr) {
  auto at = FindText(text);
  ASSERT_TRUE(at.has_value()) << text << "\n" << ScreenDump();
  EXPECT_EQ(*at, (ScreenPos{col, row})) << text;
  EXPECT_EQ(AttrAt(col, row), attr) << text;
}

TEST_F(StartScreenTest, WindowsTextsAndAttributes) {
  Script().Then([] {
    // The background fills every cell outside the windows.
    EXPECT_EQ(CharAt(1, 1), 176);
    EXPECT_EQ(AttrAt(1, 1), 0x07);
    EXPECT_EQ(CharAt(80, 25), 176);
    EXPECT_EQ(CharAt(48, 8), 176);

    // Banner: interior columns 4-44, rows 3-13, frame one outside.
    EXPECT_EQ(CharAt(3, 2), 0xDA);   // ┌
    EXPECT_EQ(CharAt(45, 14), 0xD9);  // ┘
    ExpectText("KORA Install v2.10 (12-01-94)", 10, 3, 0x1E);
    ExpectText("- Installation Utility -", 12, 4, 0x1E);
    for (int row : {5, 11}) {  // separators on interior rows 3 and 9
      EXPECT_EQ(CharAt(3, row), 0xC3) << row;   // ├
      EXPECT_EQ(CharAt(24, row), 0xC4) << row;  // ─
      EXPECT_EQ(CharAt(45, row), 0xB4) << row;  // ┤
    }
    for (int row = 6; row <= 10; ++row) {
      EXPECT_NE(RowText(row, 4, 44), std::string(41, ' ')) << "maker line " << row;
      EXPECT_EQ(AttrAt(4, row), 0x1F) << row;
    }
    EXPECT_EQ(AttrAt(2 + 44, 8), 0x08) << "banner shadow";

    // Information window: interior columns 51-75, rows 3-13, red.
    ExpectText("Information", 58, 4, 0x4E);
    EXPECT_EQ(CharAt(52, 3), 0xDA);
    EXPECT_EQ(AttrAt(52, 3), 0x4C);  // light edge of the raised title area
    EXPECT_EQ(CharAt(74, 5), 0xD9);
    EXPECT_EQ(AttrAt(74, 5), 0x40);  // dark edge
    EXPECT_EQ(CharAt(52, 6), 0xDA);  // the raised message area, rows 4-11
    EXPECT_EQ(AttrAt(74, 13), 0x40);
    EXPECT_EQ(AttrAt(60, 12), 0x4C);
    // The hint of the source field, wrapped at 19 columns.
    ExpectText("Type the drive and", 54, 7, 0x4F);
    ExpectText("path where the", 56, 8, 0x4F);
    ExpectText("program files are", 55, 9, 0x4F);
    ExpectText("to be copied FROM.", 54, 10, 0x4F);
    EXPECT_EQ(RowText(11, 53, 73), std::string(21, ' '));

    // Install dialog: interior columns 4-75, rows 18-23.
    ExpectText("Enter the source drive and path........: ", 5, 18, 0x7F);  // selected prompt
    EXPECT_EQ(FindText("Enter the destination drive and path...: "), (ScreenPos{5, 20}));
    EXPECT_EQ(RowText(18, 47, 55), "C:\\DISK\\ ");
    EXPECT_TRUE(FindText("Ok").has_value());
    EXPECT_TRUE(FindText("Cancel").has_value());
    // No product is selected before the source field is left.
    EXPECT_EQ(RowText(12, 4, 44), std::string(41, ' '));
    EXPECT_EQ(RowText(13, 4, 44), std::string(41, ' '));
  });
  Script().Press(Key::kEsc).Then(OnScreen("Install process terminated!")).Press(Key::kEnter);
  EXPECT_EQ(installer::RunInstaller(), 1);
  EXPECT_EQ(Script().Pending(), 0u);
  EXPECT_EQ(CharAt(1, 1), ' ') << "the screen is reset";
  EXPECT_EQ(AttrAt(1, 1), 0x07);
}

// Unmapped, drive C: is the host's root: the banner says so until a product
// is chosen. (The layer keeps the test's drive; only the variable goes.)
TEST_F(StartScreenTest, UnmappedDrivesAreNamedUntilAProductIsChosen) {
  const std::string map = std::getenv("DOS_DRIVES");
  unsetenv("DOS_DRIVES");
  Script()
      .Then([] {
        ExpectText("Drive C: is the host's root directory /", 5, 12, 0x1F);
        ExpectText("Map drives with DOS_DRIVES (see --help)", 5, 13, 0x1F);
      })
      .Press(Key::kTab)
      .Then([] {
        EXPECT_EQ(FindText("Drive C:"), std::nullopt);
        ExpectText("Installing: Tamlet", 15, 12, 0x1E);
      })
      .Press(Key::kEsc)
      .Press(Key::kEnter);
  const int code = installer::RunInstaller();
  setenv("DOS_DRIVES", map.c_str(), 1);
  EXPECT_EQ(code, 1);
}

TEST_F(StartScreenTest, LeavingTheSourceSelectsTheProductAndFillsTheDestination) {
  Script()
      .Then([] {
        EXPECT_EQ(RowText(20, 47, 55), std::string(9, ' ')) << "destination still empty";
      })
      .Press(Key::kTab)
      .Then([] {
        ExpectText("Installing: Tamlet", 15, 12, 0x1E);
        ExpectText("Total Files: 12", 17, 13, 0x1E);
        EXPECT_EQ(RowText(20, 47, 56), "C:\\TAMLET ");
        // The cursor went on to the destination: its hint shows.
        ExpectText("should be installed", 54, 10, 0x4F);
        ExpectText("TO.", 62, 11, 0x4F);
      })
      .Press(Key::kTab)
      .Then(OnScreen("Press OK to begin"))
      .Press(Key::kTab)
      .Then(OnScreen("Press Cancel to"))
      .Press(Key::kTab)  // back round to the source: a new source, a new product
      .Type("c:\\nowhere")
      .Then([] { EXPECT_EQ(RowText(18, 47, 56), "C:\\NOWHERE"); })
      .Press(Key::kTab)
      .Then([] {
        ExpectText("Installing A New Shareware Program", 7, 13, 0x1E);
        // Row 10 is cleared: blue on blue.
        EXPECT_EQ(FindText("Installing:"), std::nullopt);
        EXPECT_EQ(AttrAt(24, 12), 0x11);
      })
      .Press(Key::kEsc)
      .Press(Key::kEnter);
  EXPECT_EQ(installer::RunInstaller(), 1);
}

}  // namespace
}  // namespace installer_test
