/*
 * Gives dialogs and raw windows that the caller has already constructed their common look and
 * behaviour, and reports kit errors in message boxes. Set-up failures end the program through
 * Fatal, whereas DialogFailed and ShowDialogError return to the caller.
 */
#include "dialogs/dialog_setup.h"

#include "dialogs/discard_key.h"
#include "dialogs/frames.h"
#include "dialogs/halt.h"
#include "dialogs/message_box.h"
#include "dialogs/screen_ops.h"
#include "kit/dialog_controls.h"

namespace dialogs {
namespace {

// Never returns, so the set-up code after a status check can rely on a working window.
[[noreturn]] void Fatal(const std::string& text) {
  OkBox(" Error! ", text);
  RestoreScreenAndHalt(1);
}

void AddShadow(kit::Window& window, const DialogPalette& palette) {
  window.SetShadow(true, palette.Attr(kit::Role::kShadow));
}

}  // namespace

void InitDialog(kit::Dialog& dialog, const DialogPalette& palette, const std::string& title,
                bool explode, uint16_t explodeDelay, bool moveBar, bool closeBox) {
  DiscardKey();
  dialog.MutableColors() = palette.colors;
  dialog.SetFramed(true);
  // Checked before the first drawing, since a dialog that was not created has nothing to draw on.
  if (dialog.Status() != kit::kStatusOk) Fatal("Init error: " + std::to_string(dialog.Status()));
  dialog.Clear(palette.Attr(kit::Role::kText));
  Decorate3D(dialog, palette);
  dialog.SetErrorProc(ShowDialogError);
  AddShadow(dialog, palette);
  dialog.SetTitle(title, palette.Attr(kit::Role::kTitle));
  if (closeBox) AddCloseBox(dialog, palette);
  if (moveBar) AddMoveBar(dialog);
  if (explode) dialog.SetExplode(true, explodeDelay);
  dialog.SetEnterMovesToNext(true);
}

void AddOkCancelButtons(kit::Dialog& dialog, int helpIndex) {
  const int width = dialog.Interior().Width();
  // The smallest width let through, 22, starts the buttons at columns 1 and 12; 21 would put the
  // first at 0.
  if (width <= 21) {
    OkBox(" Error! ", "Dialog box is not wide enough to display both standard push buttons.");
    return;
  }
  const int row = dialog.Interior().Height() - 1;
  dialog.Emplace<kit::PushButton>(row, width / 2 - 10, 8, "O&k", kit::kCmdSelect, true, helpIndex);
  dialog.Emplace<kit::PushButton>(row, width / 2 + 1, 8, "&Cancel", kit::kCmdQuit, false,
                                  helpIndex);
}

bool ArrowKeyHook(kit::Dialog& dialog, int command) { return dialog.ApplyArrowCommand(command); }

// Note the sense: true means failure, and the box has then already been shown.
bool DialogFailed(kit::Dialog& dialog) {
  if (dialog.Status() == kit::kStatusOk) return false;
  OkBox(" Error! ",
        "The dialog box could not be created!  Error = " + std::to_string(dialog.Status()));
  return true;
}

void ShowDialogError(kit::KitStatus code, const std::string& message) {
  const std::string number = "Error = " + std::to_string(code);
  // Code 5 with the message "Bad field" reads "Bad field  Error = 5".
  OkBox(" Error! ", message.empty() ? number : message + "  " + number);
}

void InitRawWindow(kit::Window& window, uint8_t textAttr, bool shadow,
                   const DialogPalette& palette) {
  // A copy, so that this window's text colour does not change the caller's palette for other
  // windows.
  DialogPalette own = palette;
  own.colors.Set(kit::Role::kText, textAttr, MonoAttr(textAttr));
  ResetTextViewport();
  window.MutableColors() = own.colors;
  if (window.Status() != kit::kStatusOk) Fatal("Failed to initialize Raw Window.");
  window.Clear(textAttr);
  if (shadow) AddShadow(window, own);
  window.SetFramed(true);
  Decorate3D(window, own);
  // A second check, because the shadow and frame steps since the first may have set a status.
  if (window.Status() != kit::kStatusOk) Fatal("Error setting Raw Window controls.");
}

}  // namespace dialogs
