// The console form of a message box: "<program>: <title>: <text>" on stderr.
#pragma once
#include <string>

namespace dialogs {

void ConsoleBox(const std::string& title, const std::string& text);

}  // namespace dialogs
