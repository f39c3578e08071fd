#include "dialogs/console_box.h"

#include <cerrno>
#include <cstdio>

namespace dialogs {

namespace {
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}
}  // namespace

void ConsoleBox(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s: %s: %s\n", program_invocation_short_name, Trim(title).c_str(),
               text.c_str());
}

}  // namespace dialogs
