/*
 * Puts the text in a heap buffer and hands it to LongMessageBox with the installer's fixed look,
 * so that callers choose just title, text, alignment and kind.
 */
#include "installer/install_boxes.h"

#include <memory>

#include "dialogs/long_text.h"
#include "dialogs/message_box.h"
#include "dialogs/palettes.h"

namespace installer {

int InstallLongBox(const std::string& title, const std::string& text, char alignment, int kind) {
  auto buffer = std::make_unique<dialogs::LongText>();
  dialogs::LongTextFill(*buffer, 0, ' ');
  dialogs::LongTextAppend(*buffer, text);
  return dialogs::LongMessageBox(title, *buffer, dialogs::GreyPalette, alignment, kind, true,
                                 kInstallExplodeDelay, false, true);
}

}  // namespace installer
