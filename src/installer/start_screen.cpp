/*
 * Draws the two windows that stay behind the dialogs, a blue banner on the left and a red
 * information panel on the right, and updates their changing texts. Draw has to come first,
 * because ShowInformation and ShowProductLines repaint just one area inside windows that are
 * already on the screen. Both redraw a box over their area before writing, so that a short text
 * leaves nothing of a longer one behind.
 */
#include "installer/start_screen.h"

#include "dialogs/dialog_setup.h"
#include "dialogs/frames.h"
#include "dialogs/palettes.h"
#include "dialogs/screen_ops.h"
#include "dos/drives.h"
#include "dos/text_utils.h"
#include "installer/catalogue.h"
#include "installer/red_palette.h"
#include "installer/text_lines.h"
#include "kit/kit.h"

namespace installer {

namespace {

constexpr uint8_t kBannerText = 0x1F;     // white on blue
constexpr uint8_t kBannerYellow = 0x1E;   // yellow on blue
constexpr uint8_t kRedText = 0x4F;        // white on red
constexpr uint8_t kRedYellow = 0x4E;      // yellow on red
constexpr uint8_t kRedLight = 0x4C;       // light red on red
constexpr uint8_t kRedDark = 0x40;        // black on red

const char* const kMakerLines[] = {
    "Copyright (c) 1990-94 KORA Software",
    "1207 Larkfield Road, Suite 4",
    "Millbrook, OR 97999",
    "Voice (555) 013-2210  Fax (555) 013-2211",
    "BBS (555) 013-2299",
};

// Blanks at either end would count towards the width and push the text off centre.
void WriteCentred(kit::Window& w, int row, const std::string& text, uint8_t attr) {
  w.WriteCentred(row, dos::TrimBlanks(text), attr);
}

}  // namespace

// The corners are inclusive: columns 4 to 44 give the banner 41 columns, 51 to 75 give the panel
// 25. The literal positions in the methods below are relative to these windows and depend on those
// sizes.
StartScreen::StartScreen()
    : banner_({4, 3, 44, 13}, dialogs::BluePalette.colors),
      information_({51, 3, 75, 13}, RedPalette.colors) {}

void StartScreen::Draw() {
  kit::Screen().SetCursorShape(kit::CursorShape::kHidden);
  dialogs::FillScreen(176, 7, 0);

  dialogs::InitRawWindow(banner_, kBannerText, true, dialogs::BluePalette);
  dialogs::AddSeparator(banner_, 3, dialogs::BluePalette);
  dialogs::AddSeparator(banner_, 9, dialogs::BluePalette);
  banner_.Draw();
  WriteCentred(banner_, 1, std::string("KORA Install v") + kInstallerVersion + " (12-01-94)",
               kBannerYellow);
  WriteCentred(banner_, 2, "- Installation Utility -", kBannerYellow);
  // The five maker lines take rows 4 to 8, exactly the space between the separators on rows 3 and
  // 9.
  int row = 4;
  for (const char* line : kMakerLines) WriteCentred(banner_, row++, line, kBannerText);
  // Drive C: the host root: the default destination C:\TAMLET is /TAMLET, and the installer says so.
  if (dos::DrivesUnmapped()) {
    WriteCentred(banner_, 10, "Drive C: is the host's root directory /", kBannerText);
    WriteCentred(banner_, 11, "Map drives with DOS_DRIVES (see --help)", kBannerText);
  }

  dialogs::InitRawWindow(information_, kRedText, true, RedPalette);
  information_.Draw();
  dialogs::Draw3DBox(information_, 2, 1, 24, 3, kRedLight, kRedDark);
  WriteCentred(information_, 2, "Information", kRedYellow);
  dialogs::Draw3DBox(information_, 2, 4, 24, 11, kRedLight, kRedDark);
}

void StartScreen::ShowInformation(const std::string& text) {
  dialogs::Draw3DBox(information_, 2, 4, 24, 11, kRedLight, kRedDark);
  int row = 5;
  // Six lines from row 5 end on row 10, just inside the box that spans rows 4 to 11; more would
  // overwrite its lower edge.
  for (const std::string& line : WrapTextLines(text, 19, 6)) {
    WriteCentred(information_, row++, line, kRedText);
  }
}

void StartScreen::ShowProductLines(const InstallState& state) {
  // Blue on blue keeps the box itself invisible; it serves to wipe rows 10 and 11, including the
  // note about drive C:.
  dialogs::Draw3DBox(banner_, 1, 10, 41, 11, 0x11, 0x11);
  if (state.ProductId == kGenericCollection) {
    WriteCentred(banner_, 11, "Installing A New Shareware Program", kBannerYellow);
    return;
  }
  WriteCentred(banner_, 10, "Installing: " + CatalogueRow(state.ProductId).TitleName,
               kBannerYellow);
  WriteCentred(banner_, 11, "Total Files: " + std::to_string(state.FileList.size()),
               kBannerYellow);
}

}  // namespace installer
