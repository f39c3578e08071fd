// Standard dialog and raw window set-up, the standard buttons, arrow keys and
// the library's error reporting.
#pragma once
#include <cstdint>
#include <string>

#include "dialogs/palettes.h"
#include "kit/modal_dialog.h"
#include "kit/window.h"

namespace dialogs {

// The caller constructs the dialog with its interior, e.g.
//   kit::Dialog d({4, 8, 77, 18}, BluePalette.colors);
// InitDialog drops one waiting key, gives the dialog the palette's colours,
// the 3-D frame, ShowDialogError, the shadow, the centred title and, as
// asked, the close box, the move bar and the exploding effect; Enter in a
// field then moves to the next control. A dialog the kit could not create
// (non-zero status) is " Error! " "Init error: <n>" and exit code 1.
void InitDialog(kit::Dialog& dialog, const DialogPalette& palette, const std::string& title,
                bool explode, uint16_t explodeDelay, bool moveBar, bool closeBox);

// "O&k" (select, default) and "&Cancel" (quit) on the second-last interior
// row; refused with a message when the interior is 21 columns or narrower.
void AddOkCancelButtons(kit::Dialog& dialog, int helpIndex);

// Install with dialog.SetCommandHook(ArrowKeyHook): 245/246 are Up/Down to a
// check-box group, otherwise previous/next control. Answers true when it
// dealt with the command.
[[nodiscard]] bool ArrowKeyHook(kit::Dialog& dialog, int command);

// True, after " Error! " "The dialog box could not be created!  Error = <n>",
// when the dialog holds a non-zero status.
[[nodiscard]] bool DialogFailed(kit::Dialog& dialog);

// The error procedure of every library window: an " Error! " box with the
// message and "  Error = <code>" (or "Error = <code>" alone).
void ShowDialogError(kit::KitStatus code, const std::string& message);

// The caller constructs the window with its interior, e.g.
//   kit::Window w({20, 10, 61, 10}, SunkenGreyPalette.colors);
// InitRawWindow gives it the palette with `textAttr` as its text role, the
// shadow when asked and the 3-D frame; the caller draws it. Failures are
// fatal ("Failed to initialize Raw Window.", "Error setting Raw Window
// controls.", exit code 1).
void InitRawWindow(kit::Window& window, uint8_t textAttr, bool shadow,
                   const DialogPalette& palette);

}  // namespace dialogs
