/*
 * Fills a framed window with slanting, repeated text and runs the modal about dialog. In both, a
 * window or dialog that the kit could not set up leads to an error box and then ends the program
 * with exit code 1, so the drawing code after the check can rely on a good status.
 */
#include "dialogs/backdrop.h"

#include "dialogs/dialog_setup.h"
#include "dialogs/frames.h"
#include "dialogs/halt.h"
#include "dialogs/message_box.h"
#include "dialogs/palettes.h"
#include "kit/dialog_controls.h"

namespace dialogs {
namespace {

constexpr int kPatternWidth = 76;
constexpr uint8_t kPatternAttr = 0x08;

constexpr const char* kMakerLines[] = {
    "Copyright (c) 1990-94",
    "KORA Software",
    "1207 Larkfield Road, Suite 4",
    "Millbrook, OR 97999",
    "Voice (555) 013-2210",
    "Fax (555) 013-2211",
    "BBS (555) 013-2299",
};

// Row r (from 0) of the pattern: the text from its k-th character onwards,
// wrapping, where k moves one on per row (one back with reverse).
std::string PatternRow(const std::string& text, int r, bool reverse) {
  // The start wraps at the text length n, which must not be 0. With n = 7, row 9 starts at 2, or
  // at (7 - 2) % 7 = 5 with reverse; the outer % n turns the 7 of row 0 back into 0.
  const int n = static_cast<int>(text.size());
  const int start = reverse ? (n - r % n) % n : r % n;
  std::string line;
  line.reserve(kPatternWidth);
  for (int i = 0; i < kPatternWidth; ++i) line += text[static_cast<size_t>((start + i) % n)];
  return line;
}

}  // namespace

void InitBackdrop(kit::Window& window, const std::string& text, bool reverse) {
  if (window.Status() != kit::kStatusOk) {
    OkBox(" Error! ", "Failed to initialize Raw Window.");
    RestoreScreenAndHalt(1);
  }
  window.SetFramed(true);
  Decorate3D(window, BackdropPalette);  // single line, frame colour its light edge 0x07
  window.Draw();
  // An empty text leaves just the frame, and never reaches the division by its length in
  // PatternRow.
  if (text.empty()) return;
  for (int r = 0; r < window.Interior().Height(); ++r) {
    window.WriteAt(2, r + 1, PatternRow(text, r, reverse), kPatternAttr);
  }
}

void AboutBox(const std::string& productLine, const std::string& versionLine,
              uint16_t explodeDelay) {
  kit::Dialog dialog({21, 6, 60, 19}, BluePalette.colors);
  InitDialog(dialog, BluePalette, "", true, explodeDelay, false, false);
  dialog.Emplace<kit::StaticText>(1, 0, productLine);
  dialog.Emplace<kit::StaticText>(2, 0, versionLine);
  AddSeparator(dialog, 3, BluePalette);
  // The seven maker lines take rows 4 to 10, right up to the separator on row 11; a further line
  // needs the separator, the button and the dialog's height moved too.
  int row = 4;
  for (const char* line : kMakerLines) {
    dialog.Emplace<kit::StaticText>(row++, 0, line, kit::Role::kHighlight);  // 0x1F
  }
  AddSeparator(dialog, 11, BluePalette);
  dialog.Emplace<kit::PushButton>(13, 17, 8, "O&k", kit::kCmdSelect, true, 0);
  if (dialog.Status() != kit::kStatusOk) {
    OkBox(" Error! ", "Could not initialize dialog box!");
    RestoreScreenAndHalt(1);
  }
  dialog.Draw();
  int command;
  // Any other command that Process answers with leaves the dialog open.
  do {
    command = dialog.Process();
  } while (command != kit::kCmdSelect && command != kit::kCmdQuit &&
           command != kit::kCmdError && command != kit::kCmdClose);
  dialog.Erase();
}

}  // namespace dialogs
