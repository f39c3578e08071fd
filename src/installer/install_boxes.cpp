/*
 * Shows the installer's long message boxes by putting the text into a LongText buffer and passing
 * it on with the installer's fixed explode settings.
 */
#include "installer/install_boxes.h"

#include <memory>

#include "dialogs/long_text.h"
#include "dialogs/message_box.h"
#include "dialogs/palettes.h"

namespace installer {

dialogs::Answer InstallLongBox(const std::string& title, const std::string& text, char alignment,
                               dialogs::LongBoxKind kind) {
  // Owned here, so it lives until LongMessageBox has returned the answer.
  auto buffer = std::make_unique<dialogs::LongText>();
  dialogs::LongTextFill(*buffer, 0, ' ');
  dialogs::LongTextAppend(*buffer, text);
  return dialogs::LongMessageBox(title, *buffer,
                                 {.alignment = alignment, .kind = kind, .explode = true,
                                  .explodeDelay = kInstallExplodeDelay});
}

}  // namespace installer
