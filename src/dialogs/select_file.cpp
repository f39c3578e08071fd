/*
 * Lets the user pick a file and returns its name only once that file is found to exist. SelectFile
 * shows a waiting notice while it builds the file dialog, removes it, then runs the dialog in a
 * loop. Each selected name is completed with the mask's extension and tested; a miss runs the same
 * dialog again. Cancelling, a dialog error or a failed start gives an empty result.
 */
#include "dialogs/select_file.h"

#include "dialogs/dialog_setup.h"
#include "dialogs/discard_key.h"
#include "dialogs/frames.h"
#include "dialogs/message_box.h"
#include "dos/file_exists.h"
#include "dos/path.h"
#include "kit/file_list_dialog.h"
#include "kit/kit.h"

namespace dialogs {
namespace {

constexpr kit::Rect kWaitInterior{20, 10, 61, 10};
constexpr kit::Rect kDialogInterior{17, 6, 63, 20};

// Index of the first character after the last backslash or colon: 8 for "C:\DATA\A.TXT", 2 for
// "C:A.TXT", 0 for a bare name.
size_t NameStart(const std::string& path) {
  const size_t delimiter = path.find_last_of("\\:");
  return delimiter == std::string::npos ? 0 : delimiter + 1;
}

// The extension of the mask's pattern, dot included (at most 4 characters).
// A wildcard extension ("*.*") gives nothing to add.
std::string MaskExtension(const std::string& mask) {
  // The directory is cut off first, so a dot in a directory name is not taken for the extension.
  // "*.txt" gives ".TXT" and "*.t?t" gives nothing.
  const std::string name = mask.substr(NameStart(mask));
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return "";
  const std::string ext = name.substr(dot, 4);
  return ext.find_first_of("*?") == std::string::npos ? dos::UpperCase(ext) : "";
}

// The dialog's name in upper case, a bare name given the mask's extension.
// The name is taken whole, however deep its directory: cut to the name
// field's length it could name a neighbour.
std::string Completed(const std::string& chosen, const std::string& extension) {
  std::string name = dos::UpperCase(chosen);
  const std::string file = name.substr(NameStart(name));
  // With ".TXT", "readme" becomes "README.TXT", but "readme." already has a dot and stays as
  // typed. A path ending in a delimiter has no name to extend.
  if (!file.empty() && file.find('.') == std::string::npos) name += extension;
  return name;
}

void Dress(kit::FileDialog& dialog, const std::string& title, const DialogPalette& palette,
           bool explode, uint16_t explodeDelay) {
  dialog.SetErrorProc(ShowDialogError);
  if (explode) dialog.SetExplode(true, explodeDelay);
  dialog.SetShadow(true, palette.Attr(kit::Role::kShadow));
  Decorate3D(dialog, GreyPalette);
  dialog.SetTitle(title, palette.Attr(kit::Role::kTitle));
  AddCloseBox(dialog, palette);
  AddMoveBar(dialog);
}

}  // namespace

std::string SelectFile(const std::string& title, const std::string& mask,
                       const DialogPalette& palette, bool explode, uint16_t explodeDelay) {
  DiscardKey();
  kit::CellScreen& screen = kit::Screen();
  const kit::CursorShape cursor = screen.GetCursorShape();
  kit::Window waiting(kWaitInterior, SunkenGreyPalette.colors);
  InitRawWindow(waiting, 0x70, true, SunkenGreyPalette);
  waiting.Draw();
  screen.SetCursorShape(kit::CursorShape::kHidden);
  waiting.WriteCentred(1, "Reading directory...  Please wait.", 0x70);
  kit::Present();

  kit::FileDialog dialog(kDialogInterior, palette.colors, mask);
  // This early return must undo the notice and the hidden cursor itself, as the normal path does
  // below.
  if (dialog.Status() != kit::kStatusOk) {
    OkBox(" Error! ", "Error initializing dialog box: " + std::to_string(dialog.Status()));
    waiting.Erase();
    screen.SetCursorShape(cursor);
    return "";
  }
  Dress(dialog, title, palette, explode, explodeDelay);
  waiting.Erase();
  screen.SetCursorShape(cursor);

  // Taken once from the caller's mask, so the extension stays the same however often the dialog
  // runs again.
  const std::string extension = MaskExtension(mask);
  std::string result;
  for (;;) {
    const int command = dialog.Run();
    if (command == kit::kCmdQuit || command == kit::kCmdError) break;
    if (command != kit::kCmdSelect) continue;
    const std::string name = Completed(dialog.FileName(), extension);
    if (dos::FileExists(name)) {
      result = name;
      break;
    }
  }
  dialog.Erase();
  return result;
}

}  // namespace dialogs
