/*
 * Draws the main menu and its Settings submenu and runs the chosen commands until the user
 * confirms leaving. The constructor lays out both menus once; Run then repeats draw, choose, erase
 * and act. RunCommand does the work of an entry and reports whether it was Exit. Esc and Exit both
 * lead to the same question, and answering No shows the menu again.
 */
#include "screens/main_menu.h"

#include <string>

#include "dialogs/backdrop.h"
#include "dialogs/frames.h"
#include "dialogs/message_box.h"
#include "dialogs/palettes.h"
#include "kit/box_glyphs.h"
#include "kit/menu.h"
#include "merge/program_values.h"
#include "screens/configuration_dialog.h"
#include "screens/file_commands.h"
#include "screens/options_dialog.h"
#include "screens/program_state.h"

namespace screens {
namespace {

// The codes tie the entries added in the constructor to the cases in RunCommand. kSettings has no
// case there: it names the entry that the submenu is attached to.
enum MenuCommand : int {
  kCreate = 1, kOpen = 2, kDelete = 3, kSettings = 4, kConfigurationOptions = 5, kDefaults = 6,
  kAbout = 9, kExit = 10,
};

using kit::kBottomRight, kit::kHorizontal, kit::kTeeLeft, kit::kTopRight, kit::kVertical;

const dialogs::DialogPalette& kPalette = dialogs::BluePalette;

std::string Piece(uint8_t ch, int count = 1) {
  return std::string(static_cast<size_t>(count), static_cast<char>(ch));
}

// The menu and its submenu, built once with the explode delay of the moment.
class MainMenu {
 public:
  MainMenu();
  void Run();

 private:
  void AddSeparator(int row);
  // Runs the command of an entry; answers true for Exit.
  bool RunCommand(int command);
  bool ConfirmExit();

  kit::Menu menu_{{16, 5, 41, 16}, kPalette.colors};
  kit::Menu settings_{{43, 12, 65, 13}, kPalette.colors};
};

// The delay is read here once, so a new explode delay set in the configuration dialog does not
// reach these two menus while they exist.
MainMenu::MainMenu() {
  const uint16_t delay = Configuration.ExplodeDelay;
  dialogs::Decorate3D(menu_, kPalette);
  menu_.SetTitle(" Tamlet ", kPalette.Attr(kit::Role::kTitle));
  menu_.SetShadow(true, kPalette.Attr(kit::Role::kShadow));
  menu_.SetExplode(true, delay);
  menu_.AddItem(2, "&Create Tamlet File", kCreate);
  menu_.AddItem(4, "&Open Tamlet File", kOpen);
  menu_.AddItem(6, "&Delete Tamlet File", kDelete);
  AddSeparator(7);
  menu_.AddItem(8, "&Settings", kSettings);
  AddSeparator(9);
  menu_.AddItem(10, "&About Tamlet", kAbout);
  menu_.AddItem(12, "E&xit Tamlet", kExit);

  // Attached to the menu's right edge, its top on the separator above
  // Settings; the dark pieces give it the menu's 3-D look.
  settings_.SetFrameChars(kit::kSingleFrame);
  settings_.SetShadow(true, kPalette.Attr(kit::Role::kShadow));
  settings_.SetExplode(true, delay);
  const uint8_t dark = kPalette.darkEdge.Attr();
  // Offsets count from 0 at the frame's left and top, hence the - 1: a frame 25 wide has its right
  // edge at 24.
  const int right = settings_.FrameRect().Width() - 1;
  const int bottom = settings_.FrameRect().Height() - 1;
  // The bottom piece begins at column 1. With right at 24, its 23 horizontals fill columns 1 to 23
  // and the corner lands on 24.
  settings_.AddFramePiece(1, bottom, Piece(kHorizontal, right - 1) + Piece(kBottomRight), dark);
  settings_.AddFramePiece(right, 0, Piece(kTopRight), dark);
  // Rows 0 and bottom are left out because the corner pieces already cover them.
  for (int dy = 1; dy < bottom; ++dy) settings_.AddFramePiece(right, dy, Piece(kVertical), dark);
  settings_.AddItem(1, "&Configuration Options", kConfigurationOptions);
  settings_.AddItem(2, "&Defaults", kDefaults);
  // The menu gets the address of a member of this same object, so both menus must stay in place
  // while the menu runs.
  menu_.AttachSubmenu(kSettings, &settings_);
}

void MainMenu::AddSeparator(int row) {
  menu_.AddSeparator(row);
  // The junction joins the dark right edge.
  const int right = menu_.FrameRect().Width() - 1;
  menu_.AddFramePiece(right, row, Piece(kTeeLeft), kPalette.darkEdge.Attr());
}

bool MainMenu::RunCommand(int command) {
  switch (command) {
    case kCreate: CreateJobFile(); break;
    case kOpen: OpenJobFile(); break;
    case kDelete: DeleteJobFile(); break;
    case kConfigurationOptions:
      // Configuration is read again before either settings dialog opens, since both edit that one
      // record, each a different part of it.
      ReadConfiguration();
      ConfigurationOptionsDialog();
      break;
    case kDefaults:
      ReadConfiguration();
      DefaultsDialog();
      break;
    case kAbout: dialogs::AboutBox("Tamlet", merge::kProgramVersion, 3); break;
    case kExit: return true;
    default: break;
  }
  return false;
}

bool MainMenu::ConfirmExit() {
  return dialogs::TwoButtonBox(" Warning ", "Are you sure you want to exit Tamlet?", "&Yes", "&No") ==
         dialogs::Answer::kYes;
}

void MainMenu::Run() {
  for (;;) {
    menu_.Draw();
    const int command = menu_.Process();
    // The menu is taken off the screen before the command runs and drawn again at the top of the
    // next round.
    menu_.Erase();
    // Open's code is the kit's quit code: Esc is told by Cancelled().
    const bool leaving = menu_.Cancelled() || RunCommand(command);
    if (leaving && ConfirmExit()) break;
  }
}

}  // namespace

void RunMainMenu() {
  MainMenu menu;
  menu.Run();
}

}  // namespace screens
