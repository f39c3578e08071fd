#include "dialogs/message_box.h"

#include "dialogs/console_box.h"

namespace dialogs {

// Console form only: no screen, so a question is answered as cancelled.
void OkBox(const std::string& title, const std::string& text) { ConsoleBox(title, text); }

int TwoButtonBox(const std::string& title, const std::string& text, const std::string&,
                 const std::string&) {
  ConsoleBox(title, text);
  return 2;
}

bool YesNoBox(const std::string& title, const std::string& text) {
  return TwoButtonBox(title, text, "&Yes", "&No") != 1;
}

}  // namespace dialogs
