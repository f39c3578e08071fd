/*
 * Runs the help screen for a topic number. ShowHelp looks for the help file at the path fixed at
 * start-up and then at the shared path, and OpenHelpWindow picks the scrolling or the plain window
 * from a byte of the file's header. Topics are then shown until the window's Process answers
 * something other than a selection. Paths must be filled, and SetSharedHelpFile called if a shared
 * file is wanted, before the first F1.
 */
#include "screens/show_help.h"

#include <memory>
#include <string>
#include <utility>

#include "dialogs/dialog_setup.h"
#include "dialogs/message_box.h"
#include "dialogs/palettes.h"
#include "dos/file.h"
#include "dos/file_exists.h"
#include "dos/located_file.h"
#include "helpfile/help_layout.h"
#include "kit/commands.h"
#include "kit/help_window.h"
#include "merge/program_values.h"
#include "screens/program_state.h"

namespace screens {
namespace {

constexpr kit::Rect kHelpInterior{10, 4, 70, 22};

std::string sharedHelpFile;

// Byte 15 of the header picks the kind; a header that cannot be read makes
// the plain kind, whose creation then reports why.
bool IsScrollingHelp(const dos::LocatedFile& name) {
  dos::File file;
  char header[helpfile::kHelpHeaderSize];
  size_t got = 0;
  if (file.OpenRead(name) != 0 || file.Read(header, sizeof header, &got) != 0) return false;
  // A short read leaves the rest of `header` unset, so `got` must reach past the byte before it is
  // tested.
  return got > helpfile::kHelpScrollingAt && header[helpfile::kHelpScrollingAt] != 0;
}

std::unique_ptr<kit::HelpWindow> OpenHelpWindow(const dos::LocatedFile& name) {
  const dialogs::DialogPalette& grey = dialogs::GreyPalette;
  const kit::HelpFrameColors marks{grey.Attr(kit::Role::kTitle), grey.closeBox.Attr(),
                                    grey.Attr(kit::Role::kScrollBar),
                                    grey.Attr(kit::Role::kSlider)};
  const kit::ColorSet& colours = dialogs::MessageColours;
  std::unique_ptr<kit::HelpWindow> window;
  if (IsScrollingHelp(name)) {
    window = std::make_unique<kit::ScrollingHelpWindow>(kHelpInterior, colours, marks, name);
  } else {
    window = std::make_unique<kit::PlainHelpWindow>(kHelpInterior, colours, marks, name);
  }
  if (window->Status() != 0) {
    dialogs::OkBox(" Error! ",
                   "Could not initialize help window.  Error=" + std::to_string(window->Status()));
    return nullptr;
  }
  // Set after the status check: a failed creation has its own box above, later errors go to this
  // procedure.
  window->SetErrorProc(&dialogs::ShowDialogError);
  return window;
}

}  // namespace

void SetSharedHelpFile(std::string hostPath) { sharedHelpFile = std::move(hostPath); }

void ShowHelp(int helpIndex) {
  // F1 in a box that the help window raised would open help over help.
  static bool running = false;
  if (running) return;
  running = true;
  // The destructor clears the flag on every way out, the early returns included; otherwise one
  // missing file would leave F1 dead for the run.
  struct Done {
    ~Done() { running = false; }
  } done;

  dos::LocatedFile file = dos::Locate(Paths.HelpFileName);
  if (!dos::FileExists(file) && !sharedHelpFile.empty()) {
    file = dos::LocateBesideProgram(sharedHelpFile);
  }
  if (!dos::FileExists(file)) {
    dialogs::OkBox(" Error! ", "Unable to locate file " + Paths.HelpFileName + ".");
    return;
  }
  std::unique_ptr<kit::HelpWindow> window = OpenHelpWindow(file);
  if (!window || window->ShowTopic(helpIndex) != 0) return;
  while (window->Process() == kit::kCmdSelect) window->ShowTopic(window->ChosenTopic());
  window->Erase();
}

}  // namespace screens
