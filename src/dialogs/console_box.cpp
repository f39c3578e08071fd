/*
 * Writes a box as one line on standard error, a title like " Error! " losing its outer blanks.
 */
#include "dialogs/console_box.h"

#include <cerrno>
#include <cstdio>

#include "dialogs/text_utils.h"

namespace dialogs {

void ConsoleBox(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s: %s: %s\n", program_invocation_short_name, TrimBlanks(title).c_str(),
               text.c_str());
}

}  // namespace dialogs
